/*
 * Makes a weapon's hit lift the guards nearby, draw them to the hero and strike them all together
 * a second later. OnUpgradeApply prepares the weapon: its stats, its skin and a disc under the
 * hero that stays invisible until a hit. OnHit gathers the guards, stops each with Seize, starts
 * TransferToPlayer on him and sets timers for the sound and for Strike. The pull and the strike do
 * not wait for each other; they are matched by their times alone.
 */
#include "player/weapons/modifications/lightsaber_force_so.h"

#include "engine/particles/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "foundation/logging/dlog.h"
#include "foundation/meshes/mesh_utils.h"
#include "foundation/timers/singleton_timer.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/weapons/skins/melee_skin.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "services/audio/audio_manager.h"
#include "units/body/damageable.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/modules/wandering_mod_fsm.h"

namespace nightjar {

namespace {

constexpr Vec3 kZonePosition{0, 0.9f, 0};  // under the hero's root
constexpr float kZoneUnitsPerMetre = 4;    // which has a quarter of the world's scale
constexpr int kZoneRim = 60;
constexpr float kFlashAlpha = 0.7f;
constexpr float kFlashFade = 0.5f;  // seconds

// Seconds from the hit.
constexpr float kHitSoundDelay = 0.85f;
// Independent of pullTime: after the 0.3 s of kLiftWait, a pull of up to about 0.7 s is over when
// the strike falls, and a longer one is still under way.
constexpr float kStrikeDelay = 1;

constexpr float kStrikeDamage = 500;  // more than any guard has
constexpr float kBossBlow = 1;

constexpr float kLiftTime = 0.25f;  // seconds
constexpr float kLiftWait = 0.3f;
constexpr float kAimHeightK = 0.4f;  // of the lift, where they are drawn to
constexpr float kSnapK = 1.6f;       // of a frame's way, within which they are put on the spot

Vec3 HeroPosition()
{
    return GameConnector::Player()->GetTransform().Position();
}

}  // namespace

NIGHTJAR_CLASS(LightsaberForceSO);

void LightsaberForceSO::Describe(Type<LightsaberForceSO>& type)
{
    type.Field("newAnimStyle", &LightsaberForceSO::newAnimStyle).Required();
    type.Field("newAttackCD", &LightsaberForceSO::newAttackCD).Required();
    type.Field("newAttackDistance", &LightsaberForceSO::newAttackDistance);
    type.Field("pullDistance", &LightsaberForceSO::pullDistance).Required();
    type.Field("pullTime", &LightsaberForceSO::pullTime);
    type.Field("pullHeight", &LightsaberForceSO::pullHeight);
    type.Field("hitImpulse", &LightsaberForceSO::hitImpulse);
    type.Field("pullStartSpeed", &LightsaberForceSO::pullStartSpeed);
    type.Field("pullMinDistance", &LightsaberForceSO::pullMinDistance);
    type.Field("oldWhirlwind", &LightsaberForceSO::oldWhirlwind);
    type.Field("zoneMaterial", &LightsaberForceSO::zoneMaterial).Required();
    type.Field("audioPlaceForce", &LightsaberForceSO::audioPlaceForce);
    type.Field("audioPlaceHit", &LightsaberForceSO::audioPlaceHit);
}

void LightsaberForceSO::OnUpgradeApply(Ref<WeaponGameplayController> weapon)
{
    DLog::Log("Added");
    // Makes a wave element skip its own damage, so that the blow comes from Strike instead. The
    // value has to be a bool or a number for ReadFlag.
    weapon->ApplyStatsModification(WeaponModifyType::WaveDamageIgnore, true);
    // The f matters: a plain 0 would be stored as an int, and a reader that asks the variant for a
    // float would throw.
    weapon->ApplyStatsModification(WeaponModifyType::AttackDelay, 0.0f);
    weapon->ApplyStatsModification(WeaponModifyType::ShootDistance, newAttackDistance);
    weapon->ApplyStatsModification(WeaponModifyType::AttackCooldown, newAttackCD);
    RestyleSkin(*weapon);
    CreateZone();
}

List<WeaponModifyType> LightsaberForceSO::WeaponStatsSet() const
{
    // These are the stats that OnUpgradeApply sets; a change to one list needs the same change in
    // the other.
    return {WeaponModifyType::WaveDamageIgnore, WeaponModifyType::AttackDelay, WeaponModifyType::ShootDistance,
            WeaponModifyType::AttackCooldown};
}

void LightsaberForceSO::RestyleSkin(const WeaponGameplayController& weapon) const
{
    const Ref<MeleeSkin> skin = weapon.Get<MeleeSkin>();
    if (!skin) {
        return;
    }
    skin->SetParticlesOnHit(nullptr);
    skin->SetHasCircle(true);
    skin->SetParticlesOnPreHit(oldWhirlwind);
    skin->SetAnimations({{newAnimStyle, 1}});
    // The skin is given no sound of its own; OnHit plays the force sound and the hit sound.
    skin->SetAudio(AudioPlace::None);
}

void LightsaberForceSO::CreateZone()
{
    const Ref<Object> zone = Object::Create("Lightsaber zone", GameConnector::Player()->GetTransform());
    Transform& placed = zone->GetTransform();
    placed.SetLocalPosition(kZonePosition);
    placed.SetLocalRotation(Quat());
    placed.SetLocalScale(Vec3(1));
    circleRenderer = zone->Add<MeshRenderer>();
    circleFilter = circleRenderer;
    // The mesh is built in the hero's local units: a pullDistance of 5 gives a radius of 20, which
    // at a quarter of the world's scale is 5 m.
    circleFilter->SetMeshData(MeshUtils::GetCircleMesh(kZoneUnitsPerMetre * pullDistance, kZoneRim));
    circleRenderer->SetMaterial(zoneMaterial);
    circleRenderer->SetCastsShadows(false);
    // An alpha of 0 hides the disc. OnHit flashes it through this same material and needs no
    // access to the renderer.
    zoneMaterial->SetColor(zoneMaterial->GetColor().WithAlpha(0));
}

void LightsaberForceSO::OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> /*projectile*/,
                              Ref<IHittable> target)
{
    const Ref<Damageable> body = target.As<Damageable>();
    // A boss withstands the pull: struck himself, he only takes a light blow.
    if (body && body->GetEnemyFSM().As<BossBaseFSM>()) {
        // The vector is not cut to unit length, so the push on a boss grows with his distance from
        // the hero.
        const Vec3 fromHero = body->GetEnemyFSM()->Position() - HeroPosition();
        body->Hit(kBossBlow, -fromHero, fromHero);
        return;
    }

    // Kept in a local because it is both the centre of the search and the fallback place for the
    // delayed sound.
    const Vec3 weaponAtHit = weapon->GetTransform().Position();
    List<Ref<EnemyFSM>> pulled = EnemyCollection::Instance()->GetEnemies(weaponAtHit, pullDistance, true, true);
    // Bosses who merely stand near a struck guard are taken out here, so neither the pull nor the
    // strike touches them.
    std::erase_if(pulled, [](const Ref<EnemyFSM>& guard) { return guard.As<BossBaseFSM>() != nullptr; });

    if (body && body->GetEnemyFSM()) {
        // The search can miss the struck guard, who is then added. The test keeps him from being
        // listed twice, which would start two pulls on him and strike him twice.
        if (!pulled.Contains(body->GetEnemyFSM())) {
            pulled.push_back(body->GetEnemyFSM());
        }
        for (const Ref<EnemyFSM>& guard : pulled) {
            Seize(*guard);
            guard->StartRoutine(TransferToPlayer(guard));
        }
    }

    // Jumps to full flash and fades from there, so a new hit during a fade starts again at 0.7.
    zoneMaterial->SetColor(zoneMaterial->GetColor().WithAlpha(kFlashAlpha));
    zoneMaterial->TweenAlpha(0, kFlashFade);
    AudioManager::PlayAtPosition(audioPlaceForce, weaponAtHit);
    // The weapon may be dropped before the strike; its sound then comes from where it was.
    SingletonTimer::AddTimer(kHitSoundDelay, [this, weapon, weaponAtHit] {
        AudioManager::PlayAtPosition(audioPlaceHit, weapon ? weapon->GetTransform().Position() : weaponAtHit);
    });
    // The timer holds its own copy of the list, since the local one is gone when it fires. This
    // object must still exist then, as both timers use its fields.
    SingletonTimer::AddTimer(kStrikeDelay, [this, pulled] { Strike(pulled); });
}

/// He neither shoots, walks nor listens any more, and his mind stops.
void LightsaberForceSO::Seize(EnemyFSM& guard)
{
    for (const Ref<ModuleFSM> module : {Ref<ModuleFSM>(guard.GetShooting()), Ref<ModuleFSM>(guard.GetMovement())}) {
        if (module) {
            module->Disable();
        }
    }
    // Any other kind of hearing module gives null here and is left as it is.
    if (const Ref<WanderingModFSM> wandering = guard.GetHearing().As<WanderingModFSM>()) {
        wandering->SetPanicAnimation();
        wandering->Disable();
    }
    guard.SetEnabled(false);
}

void LightsaberForceSO::Strike(const List<Ref<EnemyFSM>>& pulled) const
{
    for (const Ref<EnemyFSM>& guard : pulled) {
        if (!guard) {
            continue;
        }
        // The hero's position is read when the strike falls, so the throw leads away from where he
        // stands now, not from where he hit.
        const Vec3 fromHero = guard->GetTransform().Position() - HeroPosition();
        // The impulse grows with the distance: 1.5 m and a hitImpulse of 10 give 15.
        guard->GetDamageable()->DoDamage(kStrikeDamage, fromHero, fromHero * hitImpulse, true);
    }
}

Routine LightsaberForceSO::TransferToPlayer(Ref<EnemyFSM> enemy) const
{
    Transform& guard = enemy->GetTransform();
    guard.TweenY(pullHeight, kLiftTime);
    // Longer than the lift, so the tween has finished before the loop begins to set positions;
    // otherwise both would set his height.
    co_await Seconds(kLiftWait);

    // A pullTime of 0 skips the loop, and with it the division by pullTime.
    for (float time = 0; time < pullTime;) {
        const float delta = Time::Delta();
        time += delta;
        const Vec3 hero = HeroPosition();
        // Worked out anew each frame, so the guards follow a hero who moves. The aim lies on the
        // line from him to the guard, pullMinDistance out, at a fixed height: a pullHeight of 2
        // gives 0.8.
        const Vec3 aim = WithY(hero + Normalized(guard.Position() - hero) * pullMinDistance, pullHeight * kAimHeightK);
        const Vec3 way = aim - guard.Position();
        // Rises evenly to about twice the start: from 6 it is 9 halfway through and 12 at the end.
        const float speed = pullStartSpeed * (1 + time / pullTime);
        // At a speed of 10 and a frame of 0.02 s he moves 0.2 m, and within 0.32 m he is put on
        // the aim. Without this he would overshoot it and swing to and fro.
        if (Length(way) < speed * delta * kSnapK) {
            guard.SetPosition(aim);
        } else {
            guard.SetPosition(guard.Position() + Normalized(way) * speed * delta);
        }
        co_await NextFrame();
    }
}

}  // namespace nightjar
