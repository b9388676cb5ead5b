/*
 * Puts a grenade in the guard's hand, throws it and supplies the next. `OnFrame` fills an empty
 * hand, `Act` sets the animation's pace and remembers where the target was, and the throw
 * animation calls `Throw`, which launches the grenade there and books another. `grenade` refers to
 * the last one spawned, so after a throw it still points at the one in flight; `HoldsGrenade`
 * tells the two cases apart.
 */
#include "units/shooting/grenades_shoot_mod_fsm.h"

#include "engine/animation/animator.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "units/body/damageable.h"
#include "units/shooting/grenade_boss.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {

namespace {

constexpr float kQuickestThrow = 0.01f;  // seconds of shot delay under which the animations keep their pace

}  // namespace

NIGHTJAR_CLASS(GrenadesShootModData);
NIGHTJAR_CLASS(GrenadesShootModFSM);

void GrenadesShootModData::Describe(Type<GrenadesShootModData>& type)
{
    type.Extends<TimedConeShootingModData>();
    type.Field("damage", &GrenadesShootModData::damage);
    type.Field("grenadeSpeed", &GrenadesShootModData::grenadeSpeed);
}

List<DataProvider::Column> GrenadesShootModData::Columns()
{
    const List<Column> own = {
        {"GrenadesDamage", &damage},
        {"GrenadesGrenadeSpeed", &grenadeSpeed, kAboveZero},
    };
    return Join(TimedConeShootingModData::Columns(), own);
}

void GrenadesShootModFSM::Describe(Type<GrenadesShootModFSM>& type)
{
    type.Extends<ConeShootingModFSM>();
    type.Field("grenadeSinkIntoGroundOffset", &GrenadesShootModFSM::grenadeSinkIntoGroundOffset);
    type.Field("grenadeTemplate", &GrenadesShootModFSM::grenadeTemplate).Required();
    type.Field("aimPoint", &GrenadesShootModFSM::aimPoint).Required();
    type.Method("Throw", &GrenadesShootModFSM::Throw);
    type.Rule(&GrenadesShootModFSM::CheckAuthoring);
}

void GrenadesShootModFSM::CheckAuthoring(Complaints& complaints) const
{
    const Ref<Animator> body = Get<Animator>();
    if (!body) {
        complaints.push_back("a thrower needs an Animator, whose throw calls Throw");
    }
}

void GrenadesShootModFSM::OnStart()
{
    TimedConeShootingModFSM::OnStart();
    noAimAnimation = true;
}

void GrenadesShootModFSM::Setup(Ref<IDataProvider> row)
{
    TimedConeShootingModFSM::Setup(row);
    data = DataProvider::GetData<GrenadesShootModData>(row, *this);
}

void GrenadesShootModFSM::OnFrame()
{
    autoSpawnPeriod += Time::Delta();
    // The clock runs on while a grenade exists, so the next can appear as soon as the last is
    // gone, if enough time has passed.
    if (!grenade && autoSpawnPeriod > grenadeVisualSpawnTime) {
        autoSpawnPeriod = 0;
        SpawnGrenadeInHand();
    }
}

void GrenadesShootModFSM::SpawnGrenadeInHand()
{
    grenade = Instantiate(grenadeTemplate, {.position = aimPoint->Position(), .rotation = Quat()});
    Transform& held = grenade->GetTransform();
    held.SetParent(aimPoint);
    // Taken before the scale is zeroed, as the tween needs it for its end. With a delay of 2 s,
    // the grenade booked by `Throw` appears after 1 s and grows for 1 s, so it is full-sized 2 s
    // after the throw.
    const Vec3 scale = held.LocalScale();
    held.SetLocalScale(0);
    held.TweenScale(scale, data->betweenShotsDelay * 0.5f).SetEase(Ease::OutElastic, growElasticity, growPeriod);
}

bool GrenadesShootModFSM::HoldsGrenade() const
{
    return grenade && !grenade->Launched();
}

void GrenadesShootModFSM::Act(float delta)
{
    // On the first `Act` after an interruption the speed is saved before it is changed, so that
    // `Interrupt` can give it back. A delay of twice `throwReferenceTime` plays the animation at
    // half speed; a delay near zero leaves the speed alone, which also avoids dividing by zero.
    if (interrupted) {
        speed0 = animator->Speed();
        if (data->betweenShotsDelay > kQuickestThrow) {
            animator->SetSpeed(throwReferenceTime / data->betweenShotsDelay);
        }
        interrupted = false;
    }
    if (targeting->HasTarget()) {
        // Kept because the target may be lost before the animation reaches the throw; the grenade
        // then goes to his last known place.
        lastTargetPosition = targeting->GetTarget()->Position();
    }
    TimedConeShootingModFSM::Act(delta);
}

void GrenadesShootModFSM::Interrupt()
{
    TimedConeShootingModFSM::Interrupt();
    animator->SetSpeed(speed0);
    interrupted = true;
}

void GrenadesShootModFSM::Throw()
{
    // Every throw throws: with an empty hand he takes one first, rather than throw again the one in the air.
    if (!HoldsGrenade()) {
        SpawnGrenadeInHand();
    }
    Transform& thrown = grenade->GetTransform();
    // Let go of the hand first, or its movement would carry the grenade along. The growth tween is
    // killed because it would go on changing the scale that is set to 1 after it.
    thrown.SetParent(nullptr);
    Tweens::Kill(&thrown);
    thrown.SetLocalScale(1);

    const ProjectileInfo info{
        .targetPosition = lastTargetPosition - kUp * grenadeSinkIntoGroundOffset,
        .launchPoint = aimPoint->Position(),
        .owner = &GetObject(),
    };
    grenade->Launch(&GetObject(), info, data->damage, data->grenadeSpeed, targeting->TargetsRoleMask());

    SingletonTimer::AddTimer(data->betweenShotsDelay * 0.5f, [this] {
        // Not into a dead hand, nor on top of one that he has not thrown yet.
        if (!Get<Damageable>()->Died() && !HoldsGrenade()) {
            SpawnGrenadeInHand();
        }
    });
}

void GrenadesShootModFSM::Disable()
{
    TimedConeShootingModFSM::Disable();
    if (grenade) {
        grenade->GetTransform().TweenScale(0, shrinkTime).SetEase(Ease::OutCirc);
    }
}

}  // namespace nightjar
