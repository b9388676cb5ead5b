#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Text;

/// The title that springs up during a level's intro, in one of four styles.
class UIBossFightLabel : public Component {
public:
    enum class BossType { Normal, Toxic, Ice, GemHoarder };

    void Init(BossType type, const std::string& bossName);
    /// `onComplete` may be empty.
    void Appear(std::function<void()> onComplete);
    void Fade();

    static void Describe(Type<UIBossFightLabel>& type);

private:
    Ref<Text> TextOf(BossType type) const;
    void SetShown(bool shown);

    Ref<Text> textBoss;
    Ref<Text> textToxic;
    Ref<Text> textIce;
    Ref<Text> textGemHoarder;
    Ref<Text> label;  // the chosen one
};

}  // namespace nightjar
