#pragma once

#include "engine/content/described.h"
#include "player/weapons/attacks/shot_events.h"
#include "player/weapons/weapon_stats.h"

namespace nightjar {

class EnemyFSM;
class IShootPositionGiver;
class IWeaponAttackElement;
class WeaponGameplayController;

/// Turns the decision to attack into a wind-up, an aim and a strike.
class IWeaponAttacker : public Record, public ShotEvents {
public:
    Event<Ref<EnemyFSM>> EventAimStarted;
    Event<> EventAimEnded;
    /// The strike begins.
    Event<Ref<EnemyFSM>> EventAttackStarted;
    /// The strike's last shot is over, or it was cut short.
    Event<> EventAttackEnded;
    Event<> EventAnimationStopped;

    /// Its routines run on `myObject`.
    virtual void Init(Ref<WeaponGameplayController> myObject, Ref<IShootPositionGiver> positionGiver,
                      float maxShootDistance) = 0;
    virtual void StartAttack(Ref<EnemyFSM> enemy, float targetingDelayCoefficient, float hitDelayCoefficient) = 0;
    virtual void StopAllAttacks() = 0;
    virtual bool IsRanged() const = 0;
    virtual void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) = 0;

    /// Seconds from the start of an attack to its strike, before the targeting strategy's factor.
    virtual float GetAttackDelay() const = 0;
    /// Likewise until it aims.
    virtual float GetAimDelay() const = 0;
    /// Likewise until the animation holds still; 0 if it never does.
    virtual float GetAnimationStopDelay() const = 0;
    /// For the authoring rules.
    virtual const IWeaponAttackElement* AttackElement() const = 0;
};

}  // namespace nightjar
