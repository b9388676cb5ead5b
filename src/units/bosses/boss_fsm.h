#pragma once

#include "units/bosses/boss_base_fsm.h"

namespace nightjar {

/// A boss with a gun, a shotgun or grenades. Once his fight starts he patrols, shoots and searches as a guard does, and
/// each hit that he survives puts him in a hit phase, after which he goes back to his route.
class BossFSM : public BossBaseFSM {
public:
    using PhasesType = BossBaseFSM::PhasesType;

    static void Describe(Type<BossFSM>& type);

protected:
    void Cycle(float delta) override;
};

}  // namespace nightjar
