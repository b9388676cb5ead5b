/*
 * Drives a continuous stream whose harm comes from particle contacts, not from single shots. The
 * first Act starts the stream and fixes the middle of the sweep, and every Act turns him along a
 * sine about that angle. Contacts arrive apart from Act through ParticlesOverlapEventHit, where
 * two timers, run down in OnFrame, limit the damage and the status effect. Interrupt clears inited
 * so that the next Act starts afresh. Setup must come before all this, since it stores the row.
 */
#include "units/shooting/spray_shoot_mod_fsm.h"

#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/time.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/character_modifier.h"
#include "player/health/character_modifiers_module.h"
#include "player/health/particles_overlap.h"
#include "player/health/player_stats_handler.h"
#include "units/enemies/yaw.h"
#include "units/perception/field_of_view.h"
#include "units/skins/character_skin_host.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {

NIGHTJAR_CLASS(SprayShootModData);
NIGHTJAR_CLASS(SprayShootModFSM);

void SprayShootModData::Describe(Type<SprayShootModData>& type)
{
    type.Extends<ConeShootingModData>();
    type.Field("streamDamage", &SprayShootModData::streamDamage);
    type.Field("streamDamageRate", &SprayShootModData::streamDamageRate);
    type.Field("modifierRate", &SprayShootModData::modifierRate);
    type.Field("modifierDamage", &SprayShootModData::modifierDamage);
    type.Field("rotationSpan", &SprayShootModData::rotationSpan);
    type.Field("rotationTime", &SprayShootModData::rotationTime);
    type.Field("stateTime", &SprayShootModData::stateTime);
}

List<DataProvider::Column> SprayShootModData::Columns()
{
    return {
        {"SprayStreamDamage", &streamDamage}, {"SprayStreamDamageRate", &streamDamageRate},
        {"SprayModifierRate", &modifierRate}, {"SprayModifierDamage", &modifierDamage},
        {"SprayRotationSpan", &rotationSpan}, {"SprayRotationTime", &rotationTime, kAboveZero},
        {"SprayStateTime", &stateTime},
    };
}

void SprayShootModFSM::Describe(Type<SprayShootModFSM>& type)
{
    type.Extends<ConeShootingModFSM>();
    type.Field("shootVfx", &SprayShootModFSM::shootVfx).Required();
    type.Field("particlesOverlap", &SprayShootModFSM::particlesOverlap).Required();
    type.Field("sprayModifier", &SprayShootModFSM::sprayModifier).Required();
    type.Field("inited", &SprayShootModFSM::inited);
    type.Field("stateTimer", &SprayShootModFSM::stateTimer);
    type.Rule(&SprayShootModFSM::CheckAuthoring);
}

void SprayShootModFSM::CheckAuthoring(Complaints& complaints) const
{
    // A missing shootVfx is passed over here, as Describe already marks it required.
    if (shootVfx && shootVfx->SimulatesLocally()) {
        complaints.push_back(
            "the stream must be simulated in the world, or its sweep would swing the whole stream round");
    }
}

void SprayShootModFSM::OnStart()
{
    ConeShootingModFSM::OnStart();
    animator = Get<Animator>();
    modifiersModule = GameConnector::PlayerModifiers();
    particlesOverlap->EventHit.Add(this, &SprayShootModFSM::ParticlesOverlapEventHit);
}

void SprayShootModFSM::Setup(Ref<IDataProvider> row)
{
    data = DataProvider::GetData<SprayShootModData>(row, *this);
    // Whoever else applies the effect, such as a boss's puddles, may do so before the stream ever has.
    sprayModifier->SetDamage(data->modifierDamage);
}

Ref<CharacterModifier> SprayShootModFSM::SprayModifier() const
{
    return sprayModifier.get();
}

void SprayShootModFSM::OnFrame()
{
    streamDamageTimer -= Time::Delta();
    modifierTimer -= Time::Delta();
}

void SprayShootModFSM::Act(float delta)
{
    if (!inited) {
        StartSpray();
    }
    if (!targeting->HasTarget()) {
        // Gaps add up, because only StartSpray refills the timer: with a stateTime of 3, two gaps
        // of 1 second leave 1 second.
        stateTimer -= Time::Delta();
    }
    rotationTimer += delta;
    // With a rotationTime of 3 and a span of 70, 0.75 seconds gives a phase just past a quarter
    // turn, so he stands about 70 degrees off startAngle; 2.25 seconds puts him as far on the
    // other side.
    const float phase = rotationTimer / data->rotationTime * kPi * sweepPhase;
    GetTransform().SetRotation(Yaw::Rotation(startAngle + std::sin(phase) * data->rotationSpan));
    // After he has turned, since the cone turns with him.
    cone->GetTransform().SetRotation(Yaw::Rotation(startAngle));
}

void SprayShootModFSM::StartSpray()
{
    if (animator) {
        animator->SetTrigger(ANIMATOR_AIM);
    }
    shootVfx->Play();
    inited = true;

    const Ref<IUnit> target = targeting->GetTarget();
    // Without a target the sweep is centred on the hero. The angle is taken once, so the sweep
    // does not follow a target that moves.
    const Vec3 aimAt = target ? target->Position() : GameConnector::Player()->GetTransform().Position();
    startAngle = Yaw::Of(aimAt - GetTransform().Position());
    rotationTimer = 0;
    stateTimer = data->stateTime;
    coneRenderer->SetMaterial(aggro);
}

bool SprayShootModFSM::isFinished() const
{
    // A stateTimer of exactly 0 does not count, so before his first spray, when it is still 0, he
    // is not finished.
    return !targeting->HasTarget() && stateTimer < 0;
}

void SprayShootModFSM::Interrupt()
{
    shootVfx->Stop();
    inited = false;
    // Whoever takes over finds his calm cone along his facing again, as after any gun.
    ResetFieldOfView();
    StopAimer();
}

void SprayShootModFSM::Disable()
{
    shootVfx->Stop();
    coneRenderer->SetEnabled(false);
    StopAimer();
}

void SprayShootModFSM::StopAimer()
{
    if (const Ref<AimSolver> aimer = skinHost->Aimer()) {
        aimer->SetEnabled(false);
    }
}

void SprayShootModFSM::ParticlesOverlapEventHit()
{
    const Ref<PlayerStatsHandler> hero = GameConnector::PlayerStats();
    // The timer sets the pace, however many contacts come: 0.5 damage each 0.2 seconds is at most
    // 2.5 a second. It is set, not added to, so idle time earns no extra ticks.
    if (streamDamageTimer <= 0) {
        if (modifiersModule->ContainsSameType(SprayModifier())) {
            hero->GetHitIndirect(data->streamDamage);
        } else {
            hero->GetHit(HitType::UnreflectableDirect, this, data->streamDamage, {});
        }
        streamDamageTimer = data->streamDamageRate;
    }
    // Comes after the damage, so that the tick which first brings the effect still lands as a
    // direct hit.
    if (modifierTimer < 0) {
        // The object is shared, so another user may have changed its damage since Setup.
        sprayModifier->SetDamage(data->modifierDamage);
        modifiersModule->Apply(SprayModifier());
        modifierTimer = data->modifierRate;
    }
}

}  // namespace nightjar
