#pragma once

#include "units/bosses/boss_base_fsm.h"

#include <optional>

namespace nightjar {

class BossToxicTrail;

/// A boss with a spray of poison or frost. He sprays until his stream has run its course, whether or not he still sees
/// the hero, and then goes to look for him. From each hit until its phase is over he may leave a trail of puddles that
/// carry his stream's effect. He keeps to the height at which he stood when the level began.
class BossStreamFSM : public BossBaseFSM {
public:
    using PhasesType = BossBaseFSM::PhasesType;

    static void Describe(Type<BossStreamFSM>& type);

protected:
    void OnStart() override;
    void Cycle(float delta) override;
    void OnDamage(float damage, Vec3 hitImpulse) override;

private:
    static constexpr float heightDelay = 0.5f;  // seconds after his start: he has settled on the floor by then

    void KeepHeight();
    void LookForThePlayer();

    Ref<BossToxicTrail> trail;
    std::optional<float> y0;
};

}  // namespace nightjar
