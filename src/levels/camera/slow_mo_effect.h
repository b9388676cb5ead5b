#pragma once

#include "engine/scene/component.h"
#include "levels/camera/slow_mo_anim_so.h"

namespace nightjar {

/// Slows the game for a decisive blow while the camera leans in, and lets both go again. It counts real time, and
/// leaves the clock alone while a screen has stopped it. Of two effects at once, the later one sets the pace.
class SlowMoEffect : public Component {
public:
    /// Does nothing for a kind without a preset.
    void RunSlowMo(SlowMoAnimSO::Type type);
    /// Ends every effect at once and sets the level's own pace, whatever holds the clock.
    void StopSlowMo();

    static void Describe(Type<SlowMoEffect>& type);

private:
    List<Ref<SlowMoAnimSO>> slowMoAnims;
};

}  // namespace nightjar
