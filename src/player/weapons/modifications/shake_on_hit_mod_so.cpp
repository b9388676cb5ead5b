/*
 * Deals a small shock where a projectile hits and, with chaining on, passes it from guard to guard
 * with a bolt drawn across each step. OnHit shocks the struck target through Electrify, asks
 * AutoTargeting for the bounces, and then calls Electrify and CreateChain along that list. Two
 * things outlast the hit: Electrify's timer, which looks later whether the body has died, and the
 * Crackle routine, which redraws a bolt frame by frame. Both work through this asset's fields, so
 * the asset has to outlive them.
 */
#include "player/weapons/modifications/shake_on_hit_mod_so.h"

#include "engine/particles/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "foundation/debug_draw/ddraw.h"
#include "foundation/random/random_picks.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/flow/level_start_functions.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/targeting/auto_targeting.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "services/audio/audio_manager.h"
#include "units/body/damageable.h"
#include "units/body/enemy_ragdoll_electrifier.h"
#include "units/enemies/enemy_fsm.h"

#include <fmt/format.h>

namespace nightjar {

namespace {

// Seconds.
constexpr float kFollowUpDelay = 0.3f;
constexpr float kBoltLifetime = 0.6f;
// Shorter than kBoltLifetime: the bolt follows its two ends for 0.5 s, then lies still for about
// 0.1 s until it is destroyed.
constexpr float kBoltDrawTime = 0.5f;
constexpr float kMarkTime = 5;

constexpr int kFramesPerFlicker = 15;
constexpr float kBoltLength = 0.95f;  // of the way between the two
constexpr float kBoltWidth = 3;
constexpr float kShockDamage = 1;

}  // namespace

NIGHTJAR_CLASS(ShakeOnHitModSO);

void ShakeOnHitModSO::Describe(Type<ShakeOnHitModSO>& type)
{
    type.Field("electrifyEffect", &ShakeOnHitModSO::electrifyEffect).Required();
    type.Field("audioPlaceElectrify", &ShakeOnHitModSO::audioPlaceElectrify);
    type.Field("chainLightning", &ShakeOnHitModSO::chainLightning);
    type.Field("bounceAmount", &ShakeOnHitModSO::bounceAmount);
    type.Field("bounceDistance", &ShakeOnHitModSO::bounceDistance);
    type.Field("lightningSprites", &ShakeOnHitModSO::lightningSprites);
    type.Rule([](const ShakeOnHitModSO& shock, Complaints& complaints) {
        // Neither value matters to a hit without chaining, because OnHit returns before it reads
        // them.
        if (shock.chainLightning && (shock.bounceAmount < 1 || shock.lightningSprites.empty())) {
            complaints.emplace_back("a chain needs a bounceAmount of at least 1 and lightningSprites to draw it with");
        }
    });
}

void ShakeOnHitModSO::OnUpgradeApply(Ref<WeaponGameplayController> weapon)
{
    if (chainLightning) {
        weapon->DisableIntrinsicMods();
    }
}

void ShakeOnHitModSO::OnProjectileLaunch(Ref<WeaponGameplayController> /*weapon*/, Ref<PlayerProjectile> projectile)
{
    // Electrify deals kShockDamage itself, so any damage left on the projectile would come on top
    // of the shock.
    projectile->SetDamage(0);
}

void ShakeOnHitModSO::OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> /*projectile*/,
                            Ref<IHittable> target)
{
    Electrify(weapon, target);
    // The lightning leaps on only from a guard.
    const Ref<Damageable> body = target.As<Damageable>();
    if (!chainLightning || !body || !body->GetEnemyFSM()) {
        return;
    }
    const List<Ref<IHittable>> bounces =
        AutoTargeting::FindBounces(target, UnitRole::Terrorist, bounceAmount, bounceDistance);
    if (bounces.empty()) {
        return;
    }
    // The first bolt starts at the struck guard, who is not taken from the list, so it is drawn
    // before the loop. If A is struck and the bounces are B and C, the bolts run A to B and B to
    // C, and the loop shocks B and C.
    CreateChain(target, bounces.front());
    for (int i = 0; i < bounces.Count(); ++i) {
        Electrify(weapon, bounces[i]);
        if (i + 1 < bounces.Count()) {
            CreateChain(bounces[i], bounces[i + 1]);
        }
    }
}

void ShakeOnHitModSO::Electrify(Ref<WeaponGameplayController> weapon, Ref<IHittable> target) const
{
    const Ref<Damageable> body = target.As<Damageable>();
    if (body && body->GetEnemyFSM()) {
        // This is the whole way from hero to guard, not a unit direction, so its length grows with
        // the distance between them.
        const Vec3 fromHero =
            body->GetEnemyFSM()->GetTransform().Position() - GameConnector::Player()->GetTransform().Position();
        body->Hit(kShockDamage, -fromHero, fromHero);
    }
    // The weapon may be dropped before the follow-up; its sound then comes from where it was.
    const Vec3 weaponAtHit =
        weapon ? weapon->GetTransform().Position() : GameConnector::Player()->GetTransform().Position();
    // Death is looked for 0.3 s after the shock. A guard who is still alive or already gone by
    // then gets neither the twitch nor the sound, while one who died of something else in the
    // meantime gets both.
    SingletonTimer::AddTimer(kFollowUpDelay, [this, body, weapon, weaponAtHit] {
        if (!body || !body->Died()) {
            return;
        }
        body->GetObject().Add<EnemyRagdollElectrifier>()->Init(body->GetEnemyFSM(), electrifyEffect);
        AudioManager::PlayAtPosition(audioPlaceElectrify, weapon ? weapon->GetTransform().Position() : weaponAtHit);
    });
}

void ShakeOnHitModSO::CreateChain(Ref<IHittable> from, Ref<IHittable> to) const
{
    const Ref<Object> holder = Object::Create("Lightning");
    const Ref<SpriteRenderer> bolt = holder->Add<SpriteRenderer>();
    bolt->SetSprite(FrameworkExtensions::Random(lightningSprites));
    bolt->SetColor(Color::White);
    // The destruction is scheduled apart from the routine, so the bolt goes even when Crackle
    // stops early because one of its ends has vanished.
    Destroy(holder, kBoltLifetime);
    LevelStartFunctions::Instance()->StartRoutine(Crackle(bolt, from, to));
}

Routine ShakeOnHitModSO::Crackle(Ref<SpriteRenderer> bolt, Ref<IHittable> from, Ref<IHittable> to) const
{
    // The references are tested again on each pass because the bolt or a guard may disappear
    // between frames, and the drawing below needs all three.
    for (float time = 0; time < kBoltDrawTime && bolt && from && to;) {
        time += Time::Delta();
        DrawTrail(*bolt, HittableTargeter::GetShootPosition(from), HittableTargeter::GetShootPosition(to));
        // The frame count is shared, so all bolts change their sprite on the same frames. At 60
        // frames a second that is every 0.25 s, or about twice in a bolt's drawing time.
        if (Time::Frame() % kFramesPerFlicker == 0) {
            bolt->SetSprite(FrameworkExtensions::Random(lightningSprites));
        }
        co_await NextFrame();
    }
}

void ShakeOnHitModSO::DrawTrail(SpriteRenderer& bolt, Vec3 start, Vec3 end)
{
    DDraw::DrawPoint(start, Color::Blue, kMarkTime);
    DDraw::DrawPoint(end, Color::Magenta, kMarkTime);
    Transform& placed = bolt.GetTransform();
    const Vec3 way = end - start;
    const float length = Length(way);
    placed.SetPosition((start + end) / 2.0f);
    // The sprite's height is laid along the way, so the length goes into y. For ends 4 m apart the
    // bolt is centred between them with a y scale of 3.8.
    placed.SetLocalScale({kBoltWidth, kBoltLength * length, placed.LocalScale().z});
    // A guard who is his own first bounce gives no way to turn to. Round the way, it turns its face up to the camera.
    if (length > kTinyLength) {
        const Vec3 along = way / length;
        // Taking from the up vector its part along the way leaves a facing square to the bolt. For
        // a way of (0.6, 0.8, 0) that is (-0.48, 0.36, 0). A vertical way leaves nothing to face,
        // so the rotation then comes from the way alone.
        const Vec3 face = kUp - along * Dot(kUp, along);
        placed.SetRotation(Length(face) > kTinyLength ? LookRotation(face, -along) : FromToRotation(kUp, -way));
    }
}

}  // namespace nightjar
