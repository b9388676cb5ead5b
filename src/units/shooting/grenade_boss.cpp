/*
 * Carries a thrown grenade from launch to blast. `Launch` stores the damage and hooks `Land` to
 * the landing event; the blast then comes either from `OnTriggerCollision`, when the hero is
 * touched in flight, or from the timer that `Land` starts. Both end in `Explode`, which strikes
 * the colliders in reach and destroys the grenade. The floor circle is made hidden in `OnStart`
 * and appears on landing.
 */
#include "units/shooting/grenade_boss.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/debug_draw/wire_shapes.h"
#include "foundation/meshes/mesh_utils.h"
#include "player/breakables/breakable.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"
#include "ui/hud/ui_timer_manager.h"
#include "units/model/iunit.h"

namespace nightjar {

NIGHTJAR_CLASS(GrenadeBoss);

void GrenadeBoss::Describe(Type<GrenadeBoss>& type)
{
    type.Extends<GrenadeProjectile>();
    type.Field("explosionVfx", &GrenadeBoss::explosionVfx);
    type.Field("explosionMask", &GrenadeBoss::explosionMask);
    type.Field("explosionRadius", &GrenadeBoss::explosionRadius);
    type.Field("timeToExplode", &GrenadeBoss::timeToExplode);
    type.Field("circleMaterial", &GrenadeBoss::circleMaterial).Required();
    type.Field("uiTimerOffset", &GrenadeBoss::uiTimerOffset);
    type.Field("fxUpOffset", &GrenadeBoss::fxUpOffset);
    type.Field("timerColor", &GrenadeBoss::timerColor);
    type.Field("damage", &GrenadeBoss::damage);
    type.Rule(&GrenadeBoss::CheckAuthoring);
}

void GrenadeBoss::CheckAuthoring(Complaints& complaints) const
{
    // A radius of exactly 1.5 m passes; 1.4 m draws the complaint.
    if (explosionRadius < shortestReach) {
        complaints.push_back(fmt::format("a blast of {} m hardly reaches down to the feet: give it at least {}",
                                         explosionRadius, shortestReach));
    }
    if (!explosionMask.Contains(Layers::Named("Character"))) {
        complaints.push_back("explosionMask lacks Character, so the blast would harm nobody");
    }
}

void GrenadeBoss::OnStart()
{
    circleGO = Object::Create("Circle", &GetTransform());
    const Ref<MeshRenderer> circle = circleGO->Add<MeshRenderer>();
    // The mesh has the blast radius built in, so a scale of 1 shows the true reach. As a child of
    // the grenade it also takes on the grenade's scale, which the throw sets to 1.
    circle->SetMeshData(MeshUtils::GetCircleMesh(explosionRadius, circleRimPoints));
    circle->SetMaterial(circleMaterial);
    circleGO->GetTransform().SetLocalPosition({});
    circleGO->SetActive(false);
}

void GrenadeBoss::OnAfterFrame()
{
    if (DebugLines::AreShown()) {
        WireShapes::DrawSphere(GetTransform().Position(), explosionRadius, Color::Red);
    }
}

void GrenadeBoss::Launch(Ref<Object> launcher, const ProjectileInfo& info, float blastDamage, float metresPerSecond,
                         UnitRole targetRoleMask)
{
    damage = blastDamage;
    // Hooked up before the base launch, so that no landing can go unheard.
    EventLanded.Add(this, &GrenadeBoss::Land);
    GrenadeProjectile::Launch(launcher, info, metresPerSecond, targetRoleMask);
}

void GrenadeBoss::OnTriggerCollision(Collider& other)
{
    // A grenade still in the hand is not launched and must not go off there; one that has landed
    // waits for its timer, even if the hero touches it.
    if (Landed() || !Launched()) {
        return;
    }
    if (&other.GetObject() == &GameConnector::Player()->GetObject()) {
        Explode();
    }
}

void GrenadeBoss::Land()
{
    explodeTimer = SingletonTimer::AddTimer(timeToExplode, [this] { Explode(); });
    // The ring gets the same timer that sets off the blast, so the two cannot drift apart.
    const Ref<UITimer> ring = UITimerManager::AddTimer(GetTransform().Position() + kUp * uiTimerOffset, explodeTimer);
    ring->SetupVisual(false, true, false, timerColor);

    Transform& circle = circleGO->GetTransform();
    circleGO->SetActive(true);
    circle.SetLocalScale(0);
    circle.TweenScale(1, circleGrowTime).SetEase(Ease::OutQuart);
    // Set in world space, since the circle hangs on the grenade and would otherwise share its
    // tilt.
    circle.SetRotation(Quat());  // flat, however the grenade came to lie
}

void GrenadeBoss::Explode()
{
    const Vec3 position = GetTransform().Position();
    if (explosionVfx) {
        // The offset is for a grenade on the floor; a blast in mid-air is shown right where it
        // happens.
        const Vec3 at = Landed() ? position + kUp * fxUpOffset : position;
        Instantiate(explosionVfx, {.position = at, .rotation = Quat()})->Play();
    }
    AudioManager::PlayAtPosition(AudioPlace::ExplosionGrenadeBoss, position);
    for (const Ref<Collider>& collider : Physics::CollidersInSphere(position, explosionRadius, explosionMask)) {
        Strike(*collider);
    }
    Destroy(GetObject());
}

void GrenadeBoss::Strike(Collider& collider)
{
    const Vec3 position = GetTransform().Position();
    const Ref<Breakable> breakable = collider.Get<Breakable>();
    if (breakable && breakable->ShouldBreak(BreakSource::FromExplosion)) {
        breakable->Break(position, Normalized(breakable->GetTransform().Position() - position));
    }
    // Independent of the check above: one collider can be both broken and hit. A unit whose role
    // the thrower does not aim at is spared, except that role None is hurt whatever the mask.
    const Ref<IUnit> unit = collider.Get<IUnit>();
    if (unit && (IsAimedAt(unit->Role()) || unit->Role() == UnitRole::None)) {
        unit->GetHit(HitType::UnreflectableDirect, this, damage, Normalized(unit->Position() - position));
    }
}

}  // namespace nightjar
