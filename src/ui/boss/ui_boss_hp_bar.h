#pragma once

#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace nightjar {

class Image;

/// The boss's portrait and health at the top of the screen. What a hit takes away lingers for a moment as a paler bar.
class UIBossHPBar : public Component {
public:
    /// `damage` makes it jolt.
    void SetHealth(float current, float max, bool damage);

    static void Describe(Type<UIBossHPBar>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float lerpSpeed = 0.2f;  // the share of the gap that the paler bar closes each frame
    Ref<Image> barImage;
    Ref<Image> fadeImage;
    Ref<Image> bossImage;
    Sequence damageSequence;
};

}  // namespace nightjar
