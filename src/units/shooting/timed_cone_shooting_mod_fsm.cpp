/*
 * Paces a gun from sighting to shot. Act counts the time with a target: after about a third of the
 * fire delay he starts to aim and turn, and after the whole of it he fires, then again each time
 * prefire runs out. Subclasses supply Shoot and can change how he turns or starts to aim.
 * Interrupt resets the reaction and sets interrupted, which sends the next engagement through Init
 * once more. The aim solver is switched on apart from Act, by a timer that Init starts.
 */
#include "units/shooting/timed_cone_shooting_mod_fsm.h"

#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"
#include "meta/items/player_inventory.h"
#include "player/perks/disguise_perk.h"
#include "units/enemies/yaw.h"
#include "units/perception/noise_transmitter.h"
#include "units/skins/character_skin_host.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {
namespace {

constexpr float kReactionShare = 0.33f;  // of the fire delay
constexpr float kHesitation = 0.85f;     // seconds over a target that does not look like a threat
constexpr float kAimerDelay = 0.2f;      // seconds for the animation to raise the gun
constexpr float kNoiseInterval = 3;      // seconds

/// A hostage, or the hero in a guard's clothes: either takes a moment to be seen for what it is.
bool IsCalmTarget(const IUnit& target)
{
    if (target.Role() == UnitRole::Player) {
        const Ref<DisguisePerk> disguise = PlayerInventory::Instance()->GetPerkInstance<DisguisePerk>();
        return disguise && disguise->Disguised();
    }
    return target.Role() == UnitRole::Hostage;
}

}  // namespace

NIGHTJAR_CLASS(TimedConeShootingModData);

void TimedConeShootingModData::Describe(Type<TimedConeShootingModData>& type)
{
    type.Extends<ConeShootingModData>();
    type.Field("fireDelay", &TimedConeShootingModData::fireDelay);
    type.Field("betweenShotsDelay", &TimedConeShootingModData::betweenShotsDelay);
}

List<DataProvider::Column> TimedConeShootingModData::Columns()
{
    return {{"FireDelay", &fireDelay}, {"BetweenShotsDelay", &betweenShotsDelay}};
}

void TimedConeShootingModFSM::OnWake()
{
    ConeShootingModFSM::OnWake();
    rb = Get<RigidBody>();
    animator = Get<Animator>();
}

void TimedConeShootingModFSM::Setup(Ref<IDataProvider> row)
{
    data = DataProvider::GetData<TimedConeShootingModData>(row, *this);
}

void TimedConeShootingModFSM::Act(float delta)
{
    const Ref<IUnit> target = targeting->GetTarget();
    if (!target) {
        return;
    }
    reactTimer += delta;
    noiseTimer += delta;
    // With a fireDelay of 0.5 a plain target is shot at after 0.5 seconds, a calm one only after
    // 0.85; with a fireDelay of 1 the delay outlasts the hesitation and both wait the same.
    const bool hesitating = IsCalmTarget(*target) && reactTimer < kHesitation;
    coneRenderer->SetMaterial(hesitating ? calm : aggro);
    // At a fireDelay of 1.5 he does not turn until 0.495 seconds have passed, and may fire from
    // 1.5.
    if (reactTimer < data->fireDelay * kReactionShare) {
        return;
    }

    if (interrupted) {
        Init();
    }
    dv = target->Position() - GetTransform().Position();
    SpecificLookAt();
    if (rb) {
        rb->SetVelocity({});
    }
    // A failed PrefireCheck also holds prefire where it is, so the wait between shots resumes once
    // the check passes.
    if (hesitating || reactTimer < data->fireDelay || !PrefireCheck()) {
        return;
    }

    prefire -= delta;
    if (prefire < 0) {
        Fire(target);
    }
}

void TimedConeShootingModFSM::Fire(Ref<IUnit> target)
{
    if (animator) {
        animator->SetTrigger(ANIMATOR_SHOOT);
        if (!noAimAnimation) {
            animator->SetTrigger(ANIMATOR_AIM);
        }
    }
    Shoot();
    if (noiseTimer > kNoiseInterval) {
        NoiseTransmitter::Instance()->RaiseNoise(Random::Value() > 0.5f ? GetTransform().Position()
                                                                        : target->Position());
        noiseTimer = 0;
    }
    // What prefire ran below zero is dropped: a delay of 0.5 in steps of 0.2 fires after 0.6
    // seconds.
    prefire = data->betweenShotsDelay;
    if (animator) {
        animator->SetRootMotion(false);
    }
}

void TimedConeShootingModFSM::Init()
{
    if (animator && !noAimAnimation) {
        animator->SetTrigger(ANIMATOR_AIM);
    }
    // A turn still being tweened would fight the rotation that Act sets.
    Tweens::Kill(&GetTransform());
    // Lets the first shot come as soon as Act allows it, without the delay that separates later
    // ones.
    prefire = 0;
    timer = SingletonTimer::AddTimer(kAimerDelay, [this] { StartAimer(); });
    coneRenderer->SetEnabled(showConeAgroed);
    interrupted = false;
}

void TimedConeShootingModFSM::SpecificLookAt()
{
    GetTransform().SetRotation(Yaw::Rotation(Yaw::Of(dv)));
}

bool TimedConeShootingModFSM::HasTargetBeyond(float range) const
{
    const Ref<IUnit> target = targeting->GetTarget();
    return target && Distance(GetTransform().Position(), target->Position()) >= range;
}

void TimedConeShootingModFSM::Interrupt()
{
    interrupted = true;
    if (animator) {
        animator->SetTrigger(ANIMATOR_NOAIM);
    }
    StopAimer();
    // An aimer timer still pending could otherwise enable the solver after the fight was broken
    // off.
    timer.Disable();
    reactTimer = 0;
    coneRenderer->SetMaterial(calm);
    coneRenderer->SetEnabled(showCone);
}

void TimedConeShootingModFSM::Disable()
{
    coneRenderer->SetEnabled(false);
    StopAimer();
}

void TimedConeShootingModFSM::StartAimer()
{
    // The timer calls this 0.2 seconds after Init, by when he may have died, stopped or lost his
    // target.
    if (!IsAlive() || !IsRunning() || !skinHost->Aimer() || !targeting->HasTarget()) {
        return;
    }
    skinHost->Aimer()->SetEnabled(true);
    skinHost->Aimer()->SetTarget(targeting->GetTarget()->HitBone());
}

void TimedConeShootingModFSM::StopAimer()
{
    if (const Ref<AimSolver> aimer = skinHost->Aimer()) {
        aimer->SetEnabled(false);
    }
}

}  // namespace nightjar
