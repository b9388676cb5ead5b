#pragma once

#include "player/weapons/attacks/iweapon_attack_element.h"
#include "player/weapons/attacks/iweapon_attack_sequencer.h"
#include "player/weapons/attacks/iweapon_attacker.h"

#include <memory>

namespace nightjar {

/// Times an attack. It begins with the wind-up, in which the animation may hold still and the weapon starts to aim.
/// After `attackDelay` comes the strike: the sequencer calls its shots and the element deals them. The weapon keeps its
/// aim for a moment after the last.
///
/// A new attack may start while the one before is still firing; the two then share the flags.
class WeaponAttacker : public IWeaponAttacker {
public:
    void Init(Ref<WeaponGameplayController> controller, Ref<IShootPositionGiver> giver,
              float maxShootDistance) override;
    void StartAttack(Ref<EnemyFSM> enemy, float targetDelayCoefficient, float hitDelayCoefficient) override;
    void StopAllAttacks() override;
    bool IsRanged() const override { return attackElement->IsRanged(); }
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;

    float GetAttackDelay() const override { return attackDelay; }
    float GetAimDelay() const override;
    float GetAnimationStopDelay() const override;
    const IWeaponAttackElement* AttackElement() const override { return attackElement.get(); }

    static void Describe(Type<WeaponAttacker>& type);

private:
    Routine AimingRoutine(Ref<EnemyFSM> enemy, float delayCoefficient);
    Routine HitRoutine(Ref<EnemyFSM> enemy, float delayCoefficient);
    void StartAiming(Ref<EnemyFSM> enemy);
    void StopAiming();
    void EndStrike();

    void ShootAtTarget(Ref<IHittable> target);
    void ShootAtDirection(Vec3 direction);
    Vec3 GetShootDirection(Ref<IHittable> target) const;
    Vec3 WeaponPosition() const;

    float attackDelay = 0;
    float animationStopDelay = 0;
    std::unique_ptr<IWeaponAttackSequencer> attackSequencer;
    std::unique_ptr<IWeaponAttackElement> attackElement;

    Ref<WeaponGameplayController> myObject;
    Ref<IShootPositionGiver> positionGiver;
    bool attackSequenceStarted = false;  // from the wind-up to the end of the strike
    bool aiming = false;
    bool attacking = false;  // during the strike
    RoutineHandle aimingRoutineVariable;
    RoutineHandle hittingRoutineVariable;
};

}  // namespace nightjar
