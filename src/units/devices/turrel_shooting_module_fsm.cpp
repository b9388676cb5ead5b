/*
 * Counts time while it is updated and, at each interval, hits the target directly, then plays the
 * sound, effect and recoil of one barrel and looks for glass on the way. The recoil is a chain of
 * tweens that outlives the call: the barrel is pulled back, and when that ends the trace flashes
 * and the barrel slides home.
 */
#include "units/devices/turrel_shooting_module_fsm.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "foundation/debug_draw/ddraw.h"
#include "levels/progression/level_manager.h"
#include "player/breakables/breakable.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {
namespace {

// The barrels slide along the head's x axis.
constexpr float kPulledX = -0.3f;
constexpr float kRestingX = 0.3f;

constexpr Color kTraceShown{1, 1, 1, 0.5f};
constexpr float kTraceFadeTime = 0.25f;

}  // namespace

NIGHTJAR_CLASS(TurrelShootingModuleFSM);

void TurrelShootingModuleFSM::Describe(Type<TurrelShootingModuleFSM>& type)
{
    type.Field("killImpulse", &TurrelShootingModuleFSM::killImpulse);
    type.Field("damage", &TurrelShootingModuleFSM::damage);
    type.Field("timeBetweenShots", &TurrelShootingModuleFSM::timeBetweenShots);
    type.Field("animationPullTime", &TurrelShootingModuleFSM::animationPullTime);
    type.Field("animationPushTime", &TurrelShootingModuleFSM::animationPushTime);
    type.Field("shootEffectLeft", &TurrelShootingModuleFSM::shootEffectLeft).Required();
    type.Field("shootEffectRight", &TurrelShootingModuleFSM::shootEffectRight).Required();
    type.Field("glassMask", &TurrelShootingModuleFSM::glassMask);
    type.Field("trace1", &TurrelShootingModuleFSM::trace1).Required();
    type.Field("trace2", &TurrelShootingModuleFSM::trace2).Required();
    type.Field("leftDulo", &TurrelShootingModuleFSM::leftDulo).Required();
    type.Field("rightDulo", &TurrelShootingModuleFSM::rightDulo).Required();
    type.Field("targeting", &TurrelShootingModuleFSM::targeting).Required();
    type.Rule([](const TurrelShootingModuleFSM& gun, Complaints& complaints) {
        if (gun.timeBetweenShots <= 0) {
            complaints.push_back("timeBetweenShots must be above 0");
        }
        if (gun.leftDulo == gun.rightDulo) {
            complaints.push_back("leftDulo and rightDulo must be two barrels");
        }
    });
}

void TurrelShootingModuleFSM::OnWake()
{
    StopTraces();
}

void TurrelShootingModuleFSM::OnEnable()
{
    StopTraces();
    // A slide still running from before would go on moving its barrel, so both are stopped.
    Tweens::Kill(leftDulo.Get());
    Tweens::Kill(rightDulo.Get());
}

void TurrelShootingModuleFSM::StopTraces() const
{
    Tweens::Kill(trace1.Get());
    Tweens::Kill(trace2.Get());
}

void TurrelShootingModuleFSM::UpdateState()
{
    shootTimer += Time::Delta();
    if (shootTimer > timeBetweenShots) {
        // The remainder is kept, so the rate does not drift with the frame time. At 0.1 seconds a
        // frame the clock reaches 0.4, fires, and keeps 0.05 towards the next shot. One update
        // fires at most once.
        shootTimer -= timeBetweenShots;
        Shoot();
    }
}

void TurrelShootingModuleFSM::TurnOn()
{
    if (const Ref<Character> player = GameConnector::Player()) {
        GetTransform().LookAt(player->GetTransform().Position());
    }
}

void TurrelShootingModuleFSM::Shoot()
{
    // The interval is already spent by now, but the barrels do not change over without a shot.
    if (!targeting->HasTarget()) {
        return;
    }
    // Flipped before use, so the very first shot comes from the left barrel.
    leftShoot = !leftShoot;
    const Vec3 position = GetTransform().Position();
    // Worked out before the hit and reused by `BreakGlass`, which therefore need not ask for the
    // target again afterwards.
    const Vec3 way = targeting->GetTarget()->Position() - position;
    const float enemyDamage = LevelManager::Instance()->GetEnemyDamage();
    // The height is dropped before normalising, so the push is level and of full strength at any
    // slope: a way of (3, -2, 4) with an impulse of 5 gives (3, 0, 4).
    targeting->GetTarget()->GetHit(HitType::Instant, this, damage * enemyDamage,
                                   Normalized(Vec3(way.x, 0, way.z)) * killImpulse);
    AudioManager::PlayAtPosition(AudioPlace::Shoot_Turret, position);
    if (leftShoot) {
        shootEffectLeft->Play();
        Recoil(*leftDulo, *trace1);
    } else {
        shootEffectRight->Play();
        Recoil(*rightDulo, *trace2);
    }
    BreakGlass(way);
}

void TurrelShootingModuleFSM::Recoil(Transform& barrel, SpriteRenderer& trace) const
{
    // The callback runs after this method has returned, so it carries its own references and push
    // time.
    const Ref<SpriteRenderer> flash = &trace;
    const Ref<Transform> slid = &barrel;
    const float pushTime = animationPushTime;
    // By default pull and push take 0.2 + 0.4 = 0.6 seconds, and a barrel fires every second shot,
    // 0.7 seconds apart. Longer slides or quicker shots would make one recoil overlap the next.
    barrel.TweenLocalX(kPulledX, animationPullTime).OnComplete([flash, slid, pushTime] {
        Tweens::Kill(flash.Get());
        flash->SetColor(kTraceShown);
        flash->TweenAlpha(0, kTraceFadeTime);
        slid->TweenLocalX(kRestingX, pushTime);
    });
}

void TurrelShootingModuleFSM::BreakGlass(Vec3 way) const
{
    RayHit hit;
    // The ray is no longer than the way to the target, so a pane behind him is left whole.
    if (!DDraw::Raycast(GetTransform().Position(), Normalized(way), hit, Length(way), glassMask)) {
        return;
    }
    const Ref<Breakable> glass = hit.collider->Get<Breakable>();
    if (glass && glass->ShouldBreak(BreakSource::FromShooting)) {
        glass->Break(hit.point, Normalized(way));
    }
}

}  // namespace nightjar
