/*
 * Raises a single attack at the enemy's damageable and finishes without a pause, so the strike
 * that awaits it lasts for just that shot.
 */
#include "player/weapons/attacks/weapon_single_attack_sequencer.h"

#include "engine/content/type.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(WeaponSingleAttackSequencer);

Routine WeaponSingleAttackSequencer::AttackRoutine(Vec3 /*weaponPosition*/, Ref<EnemyFSM> enemy)
{
    EventAttackedAtTarget.Raise(enemy->damageable);
    co_return;
}

}  // namespace nightjar
