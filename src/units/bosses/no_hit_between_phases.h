#pragma once

#include "engine/scene/component.h"
#include "units/body/icheck_damage_immunity.h"

namespace nightjar {

class EnemyFSM;

/// A boss cannot be struck while he reels from a hit, nor for a moment after.
class NoHitBetweenPhases : public Component, public ICheckDamageImmunity {
public:
    bool CanBeHit(Vec3 hitDirection) const override;

    static void Describe(Type<NoHitBetweenPhases>& type);

private:
    void OnFrame() override;
    bool InPhase() const;

    Ref<EnemyFSM> enemyFSM;
    float additionalImmuneTime = 0;  // seconds after the phase
    float immuneTimer = 0;
};

}  // namespace nightjar
