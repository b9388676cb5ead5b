#pragma once

#include "player/weapons/attacks/iweapon_attack_sequencer.h"

namespace nightjar {

/// One strike or shot, at the target.
class WeaponSingleAttackSequencer : public IWeaponAttackSequencer {
public:
    Routine AttackRoutine(Vec3 weaponPosition, Ref<EnemyFSM> enemy) override;
};

}  // namespace nightjar
