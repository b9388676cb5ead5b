/*
 * Runs an attack as two routines side by side on `myObject`, one that aims and one that strikes.
 * The strike hands over to the sequencer, whose events come back to the shooting methods here;
 * these find where the shot starts and pass it to the element, whose own reports are relayed
 * outwards. The routines share `attackSequenceStarted`: the end of the strike clears it, and the
 * aiming routine waits for that before its tail. `Init` has to come first, as it sets the object
 * and links the events.
 */
#include "player/weapons/attacks/weapon_attacker.h"

#include "engine/scene/object.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "player/weapons/weapon_gameplay_controller.h"

namespace nightjar {

namespace {

// Seconds.
constexpr float kAimingDelay = 0.1f;
constexpr float kAimingTail = 0.2f;
constexpr float kShortestStopDelay = 0.01f;  // this or less means that the animation never holds still

// The lambda holds `to` by reference, so `to` must live as long as the subscription. `Init` passes
// events of the same attacker that it names as the owner.
template <class... Args>
void Relay(Event<Args...>& from, Event<Args...>& to, Tracked* owner)
{
    from.Add(owner, [&to](Args... args) { to.Raise(args...); });
}

}  // namespace

NIGHTJAR_CLASS(WeaponAttacker);

void WeaponAttacker::Describe(Type<WeaponAttacker>& type)
{
    type.Field("attackDelay", &WeaponAttacker::attackDelay);
    type.Field("animationStopDelay", &WeaponAttacker::animationStopDelay);
    type.Field("attackSequencer", &WeaponAttacker::attackSequencer).Required();
    type.Field("attackElement", &WeaponAttacker::attackElement).Required();
}

void WeaponAttacker::Init(Ref<WeaponGameplayController> controller, Ref<IShootPositionGiver> giver,
                          float maxShootDistance)
{
    myObject = controller;
    positionGiver = giver;
    attackSequencer->Init();
    attackElement->Init(maxShootDistance);

    // The sequencer's events are orders to shoot, so they end in the shooting methods here.
    // Listeners outside hear of a shot from the element's events instead.
    attackSequencer->EventAttackedAtTarget.Add(this, &WeaponAttacker::ShootAtTarget);
    attackSequencer->EventAttackedAtDirection.Add(this, &WeaponAttacker::ShootAtDirection);
    Relay(attackElement->EventAttackedAtDirection, EventAttackedAtDirection, this);
    Relay(attackElement->EventAttackedTarget, EventAttackedTarget, this);
    Relay(attackElement->EventAttackedFromToPosition, EventAttackedFromToPosition, this);
    Relay(attackElement->EventHittedTarget, EventHittedTarget, this);
    Relay(attackElement->EventProjectileInitted, EventProjectileInitted, this);
}

void WeaponAttacker::StartAttack(Ref<EnemyFSM> enemy, float targetDelayCoefficient, float hitDelayCoefficient)
{
    attackSequenceStarted = true;
    aimingRoutineVariable = myObject->StartRoutine(AimingRoutine(enemy, targetDelayCoefficient));
    hittingRoutineVariable = myObject->StartRoutine(HitRoutine(enemy, hitDelayCoefficient));
}

void WeaponAttacker::StopAllAttacks()
{
    if (!attackSequenceStarted) {
        return;
    }
    // An end is raised only for a phase that has begun. The handles are stopped as well, so the
    // aim ends at once, without its tail.
    if (aiming) {
        StopAiming();
    }
    if (attacking) {
        EndStrike();
    }
    aimingRoutineVariable.Stop();
    hittingRoutineVariable.Stop();
    attackSequenceStarted = false;
}

void WeaponAttacker::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    if (modifyType == WeaponModifyType::AttackDelay) {
        attackDelay = std::get<float>(modifyData);
    }
    attackSequencer->ApplyStatsModification(modifyType, modifyData);
    attackElement->ApplyStatsModification(modifyType, modifyData);
}

float WeaponAttacker::GetAimDelay() const
{
    return std::max(kAimingDelay, animationStopDelay);
}

float WeaponAttacker::GetAnimationStopDelay() const
{
    return animationStopDelay > kShortestStopDelay ? animationStopDelay : 0;
}

Routine WeaponAttacker::AimingRoutine(Ref<EnemyFSM> enemy, float delayCoefficient)
{
    if (GetAnimationStopDelay() > 0) {
        co_await Seconds(animationStopDelay);
        EventAnimationStopped.Raise();
    }
    // The coefficient scales the aiming delay but not the animation's. With a stop delay of 0.06
    // and a coefficient of 2, the wait is 0.06 and then 0.2 - 0.06 = 0.14, so the aim starts at
    // 0.2 s. With a stop delay of 0.3 the rest is negative, and the aim starts at 0.3 s.
    if (const float remaining = kAimingDelay * delayCoefficient - animationStopDelay; remaining > 0) {
        co_await Seconds(remaining);
    }
    StartAiming(enemy);
    co_await Until([this] { return !attackSequenceStarted; });
    co_await Seconds(kAimingTail);
    StopAiming();
}

Routine WeaponAttacker::HitRoutine(Ref<EnemyFSM> enemy, float delayCoefficient)
{
    co_await Seconds(attackDelay * delayCoefficient);
    // Checked after the wait, since the player may be disabled during the wind-up; the strike then
    // raises neither its start nor its end.
    if (!GameConnector::Player()->IsEnabled()) {
        co_return;
    }
    attacking = true;
    EventAttackStarted.Raise(enemy);
    // The sequencer gets the weapon's position as it is now, while the shooting methods read it
    // again for each shot.
    co_await attackSequencer->AttackRoutine(WeaponPosition(), enemy);
    EndStrike();
}

void WeaponAttacker::StartAiming(Ref<EnemyFSM> enemy)
{
    aiming = true;
    EventAimStarted.Raise(enemy);
}

void WeaponAttacker::StopAiming()
{
    aiming = false;
    EventAimEnded.Raise();
}

void WeaponAttacker::EndStrike()
{
    attackSequenceStarted = false;
    attacking = false;
    EventAttackEnded.Raise();
}

void WeaponAttacker::ShootAtTarget(Ref<IHittable> target)
{
    const Vec3 start = positionGiver->GetShootStartPosition(WeaponPosition(), GetShootDirection(target));
    attackElement->AttackAtTarget(start, target);
}

void WeaponAttacker::ShootAtDirection(Vec3 direction)
{
    attackElement->AttackAtDirection(positionGiver->GetShootStartPosition(WeaponPosition(), direction), direction);
}

Vec3 WeaponAttacker::GetShootDirection(Ref<IHittable> target) const
{
    return Normalized(HittableTargeter::GetShootPosition(target) - WeaponPosition());
}

Vec3 WeaponAttacker::WeaponPosition() const
{
    return myObject->GetTransform().Position();
}

}  // namespace nightjar
