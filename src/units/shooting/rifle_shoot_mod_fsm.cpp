/*
 * Deals a rifle's damage straight to the current target, with no projectile in flight; the sound,
 * the muzzle effect, the tracer and the broken window follow from the same shot. The timed shooter
 * calls Shoot when one is due. Apart from the shots, a ray keeps the tracer's length up to date,
 * both when the aim solver reports a solution and every few frames, so that a shot has only to
 * make the tracer visible.
 */
#include "units/shooting/rifle_shoot_mod_fsm.h"

#include "engine/animation/aim_solver.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "foundation/debug_draw/ddraw.h"
#include "player/breakables/breakable.h"
#include "services/audio/audio_manager.h"
#include "units/skins/character_skin_host.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {
namespace {

constexpr float kWindowRayHeight = 0.25f;

constexpr float kLongestTrace = 15;
constexpr float kTraceOvershoot = 0.3f;  // so that it ends inside what it hits
constexpr float kTraceFadeTime = 0.25f;
constexpr int kFramesPerTraceUpdate = 10;
constexpr Color kTraceShown{1, 1, 1, 0.5f};
constexpr Color kTraceHidden{1, 1, 1, 0};

}  // namespace

NIGHTJAR_CLASS(RifleShootModData);
NIGHTJAR_CLASS(RifleShootModFSM);

void RifleShootModData::Describe(Type<RifleShootModData>& type)
{
    type.Extends<TimedConeShootingModData>();
    type.Field("damage", &RifleShootModData::damage);
    type.Field("killImpulse", &RifleShootModData::killImpulse);
}

List<DataProvider::Column> RifleShootModData::Columns()
{
    return Join(TimedConeShootingModData::Columns(), {{"RifleDamage", &damage}, {"RifleKillImpulse", &killImpulse}});
}

void RifleShootModFSM::Describe(Type<RifleShootModFSM>& type)
{
    type.Extends<ConeShootingModFSM>();
    type.Field("shootEffect", &RifleShootModFSM::shootEffect).Required();
    type.Field("traceMask", &RifleShootModFSM::traceMask);
    type.Field("glassMask", &RifleShootModFSM::glassMask);
    type.Field("traceParent", &RifleShootModFSM::traceParent);
    type.Field("trace1", &RifleShootModFSM::trace1);
    type.Field("trace2", &RifleShootModFSM::trace2);
    type.Rule(&RifleShootModFSM::CheckAuthoring);
}

void RifleShootModFSM::CheckAuthoring(Complaints& complaints) const
{
    // The tracer code tests only trace1 before it uses the other two, so a lone trace1 would lead
    // it to null references.
    if (trace1 && (!trace2 || !traceParent)) {
        complaints.push_back("'trace1' needs 'trace2' and 'traceParent'");
    }
}

void RifleShootModFSM::Setup(Ref<IDataProvider> row)
{
    TimedConeShootingModFSM::Setup(row);
    data = DataProvider::GetData<RifleShootModData>(row, *this);
}

void RifleShootModFSM::OnStart()
{
    TimedConeShootingModFSM::OnStart();
    if (trace1) {
        trace1->SetColor(kTraceHidden);
        trace2->SetColor(kTraceHidden);
    }
    if (const Ref<AimSolver> aimer = skinHost->Aimer()) {
        aimer->EventSolved.Add(this, &RifleShootModFSM::SetTraceLength);
    }
}

void RifleShootModFSM::OnAfterFrame()
{
    const Ref<AimSolver> aimer = skinHost->Aimer();
    // The solver's event also sets the length; this refresh, on one frame in ten, runs only while
    // the solver is enabled.
    if (aimer && aimer->IsEnabled() && Time::Frame() % kFramesPerTraceUpdate == 0) {
        SetTraceLength();
    }
}

void RifleShootModFSM::Disable()
{
    TimedConeShootingModFSM::Disable();
    if (traceParent) {
        traceParent->GetObject().SetActive(false);
    }
}

void RifleShootModFSM::Shoot()
{
    const Ref<IUnit> target = targeting->GetTarget();
    if (!target) {
        return;
    }
    const Vec3 position = GetTransform().Position();
    // Level, so neither the impulse nor the window ray tilts when the target stands higher or
    // lower.
    const Vec3 direction = Normalized(WithY(target->Position() - position, 0));
    target->GetHit(HitType::Instant, this, data->damage, direction * data->killImpulse);

    AudioManager::PlayAtPosition(AudioPlace::Shoot_Enemy, position);
    shootEffect->Play();
    PlayTraceEffect();
    BreakWindow(direction);
}

void RifleShootModFSM::BreakWindow(Vec3 direction) const
{
    const Vec3 from = GetTransform().Position() + kUp * kWindowRayHeight;
    RayHit hit;
    if (!DDraw::Raycast(from, direction, hit, targeting->GetDistance(), glassMask)) {
        return;
    }
    // The ray looks only at glassMask layers, and what it hits may lack a Breakable or decline to
    // break; then nothing happens.
    const Ref<Breakable> window = hit.collider->Get<Breakable>();
    if (window && window->ShouldBreak(BreakSource::FromShooting)) {
        window->Break(hit.point, direction);
    }
}

void RifleShootModFSM::PlayTraceEffect() const
{
    if (!trace1) {
        return;
    }
    for (const Ref<SpriteRenderer>& trace : {trace1, trace2}) {
        // Shots closer together than the 0.25 second fade would otherwise leave the old fade
        // dimming the new flash.
        Tweens::Kill(trace.Get());
        trace->SetColor(kTraceShown);
        trace->TweenAlpha(0, kTraceFadeTime);
    }
}

void RifleShootModFSM::SetTraceLength()
{
    if (!trace1) {
        return;
    }
    const auto hit = Physics::CastRay(Ray(traceParent->Position(), -traceParent->Up()), kLongestTrace, traceMask);
    const float length = hit ? hit->distance + kTraceOvershoot : kLongestTrace;
    const Vec3 scale = traceParent->LocalScale();
    // The world scale over the local one is what the parents contribute. With a hit at 5 metres
    // the length is 5.3; if the world scale is 4 and the local 2, the parents double it and the
    // local y becomes 2.65. The local y must not be zero, as it is a divisor.
    traceParent->SetLocalScale(WithY(scale, length / (traceParent->Scale().y / scale.y)));
}

}  // namespace nightjar
