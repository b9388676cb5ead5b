/*
 * Collects the modules on its object at wake, starts with movement, and once play has begun hands
 * each frame to `Cycle`, which derived classes supply. Noises come in through `Alert` and
 * `ListenTo`, which make hearing the current module; `Investigate` leads back to movement. Hits go
 * to the `Damageable`, whose events are passed on to the enemy collection.
 */
#include "units/enemies/enemy_fsm.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "levels/flow/level_start_functions.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

constexpr float kNearestNoise = 1;  // metres; anything nearer is taken for his own doing

}  // namespace

void EnemyFSM::Describe(Type<EnemyFSM>& type)
{
    type.Extends<DataAggregator>();
    type.Rule(&EnemyFSM::CheckAuthoring);
}

void EnemyFSM::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<MovementModFSM>() || !Get<Damageable>() || !Get<EnemySkinHost>()) {
        complaints.push_back("an enemy needs a movement module, a Damageable and an EnemySkinHost on its object");
    }
}

void EnemyFSM::OnWake()
{
    targeting = Get<TargetingModFSM>();
    moving = Get<MovementModFSM>();
    hearing = Get<HearAlertMarkerModFSM>();
    shooting = Get<ShootingModFSM>();
    damageable = Get<Damageable>();
    skinHost = Get<EnemySkinHost>();
}

void EnemyFSM::OnStart()
{
    MasterFSM::OnStart();
    SwitchCurrent(moving);
    damageable->EventDamage.Add(this, &EnemyFSM::OnDamage);
    damageable->EventDeath.Add(this, &EnemyFSM::OnDeath);
}

void EnemyFSM::OnFrame()
{
    if (LevelStartFunctions::Instance()->GameplayStarted()) {
        Cycle(Time::Delta());
    }
}

void EnemyFSM::OnDamage()
{
    EnemyCollection::Instance()->RaiseDamageEvent(this);
}

void EnemyFSM::OnDeath()
{
    // The collection hears of the death before this enemy's own listeners do.
    EnemyCollection::Instance()->RaiseKillEvent(this);
    EventDeath.Raise(this);
}

Vec3 EnemyFSM::Position() const
{
    return GetTransform().Position();
}

Ref<Transform> EnemyFSM::HitBone() const
{
    const Ref<RigidBody> bone = skinHost->HitBone();
    return bone ? &bone->GetTransform() : nullptr;
}

void EnemyFSM::GetHit(HitType /*hitType*/, Ref<Component> /*source*/, float damage, Vec3 killImpulse)
{
    damageable->DoDamage(damage, -killImpulse, killImpulse);
}

void EnemyFSM::Alert(Vec3 noisePos)
{
    // Unlike `ListenTo`, the alarm is not tested for distance or source; only shooting or the lack
    // of a hearing module stops it.
    if (IsShooting() || !hearing) {
        return;
    }
    MakeCurrent(hearing);
    hearing->Alert(noisePos, false);
}

void EnemyFSM::ListenTo(Vec3 hearPos, Ref<IHittable> source)
{
    // Two signs of his own noise: the source is his own body, or the place is under a metre away.
    // At 0.5 metres it is ignored, at exactly 1 it is not.
    const bool isOwnNoise = source.As<Damageable>() == damageable || Distance(hearPos, Position()) < kNearestNoise;
    if (!IsEnabled() || isOwnNoise || IsShooting() || !hearing || !hearing->CanHear(hearPos)) {
        return;
    }
    MakeCurrent(hearing);
    hearing->Hear(hearPos);
}

void EnemyFSM::Investigate(float delta)
{
    // On the frame that finds hearing finished, only the switch is made here; neither module acts.
    if (hearing->isFinished()) {
        SwitchCurrent(moving);
    } else {
        hearing->Act(delta);
    }
}

}  // namespace nightjar
