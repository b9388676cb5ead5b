/*
 * Turns a hit, a fallen corpse or another blast into an explosion. Hit and OnCollisionEnter both
 * end in Break, whose BreakVirtual swaps the barrel for flying pieces and then runs Explode. That
 * shows the effect, breaks things, hurts enemies and alerts guards, with separate radii for
 * breaking, damage and hearing. Other barrels are pushed and put on a timer rather than broken on
 * the spot, so a chain spreads in steps.
 */
#include "player/breakables/explosive_barrel.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "foundation/debug_draw/wire_shapes.h"
#include "foundation/timers/singleton_timer.h"
#include "units/body/damageable.h"
#include "units/enemies/johnny_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

constexpr float kPiecesLie = 3;
constexpr float kPiecesLieSpread = 1;
constexpr float kPiecesLift = 0.5f;  // of their speed
constexpr float kEffectTime = 2;
constexpr float kBlastDamage = 1;

/// The living ones, behind a wall or not.
List<Ref<EnemyFSM>> EnemiesWithin(Vec3 centre, float radius)
{
    return EnemyCollection::Instance()->GetEnemies(centre, radius, false, true);
}

}  // namespace

NIGHTJAR_CLASS(ExplosiveBarrel);

void ExplosiveBarrel::Describe(Type<ExplosiveBarrel>& type)
{
    type.Extends<ShatteringBreakable>();
    type.Field("clear", &ExplosiveBarrel::clear).Required();
    type.Field("explosionEffect", &ExplosiveBarrel::explosionEffect);
    type.Field("explosionBreakRadius", &ExplosiveBarrel::explosionBreakRadius);
    type.Field("explosionDmgRadius", &ExplosiveBarrel::explosionDmgRadius);
    type.Field("explosionChainDelay", &ExplosiveBarrel::explosionChainDelay);
    type.Field("explosionImpulse", &ExplosiveBarrel::explosionImpulse);
    type.Field("explosionPushImpulse", &ExplosiveBarrel::explosionPushImpulse);
    type.Field("myPiecesFlySpeed", &ExplosiveBarrel::myPiecesFlySpeed);
    type.Field("explosionHeardRadius", &ExplosiveBarrel::explosionHeardRadius);
    type.Field("explosionBreakMask", &ExplosiveBarrel::explosionBreakMask);
    type.Rule(&ExplosiveBarrel::CheckAuthoring);
}

void ExplosiveBarrel::CheckAuthoring(Complaints& complaints) const
{
    if (clear) {
        CheckPiecesAreOutside(*clear, complaints);
    }
    if (!Get<RigidBody>()) {
        complaints.push_back("a barrel needs a RigidBody, for other blasts to push");
    }
    if (!GetObject().IsActiveSelf()) {
        complaints.push_back("a barrel must be active from the start, or the hero never aims at it");
    }
}

void ExplosiveBarrel::OnWake()
{
    // This override replaces the base's OnWake, so the base's own preparation has to be called.
    ShatteringBreakable::OnWake();
    rb = Get<RigidBody>();
}

void ExplosiveBarrel::OnAfterFrame()
{
    if (DebugLines::AreShown()) {
        WireShapes::DrawSphere(GetTransform().Position(), explosionDmgRadius, Color::White);
        WireShapes::DrawSphere(GetTransform().Position(), explosionHeardRadius, Color::Yellow);
    }
}

bool ExplosiveBarrel::ShouldBreak(BreakSource source) const
{
    // Called for its fault alone; without it a bad value would pass as a plain no.
    Checked(source);
    return source == BreakSource::FromShooting || source == BreakSource::FromExplosion ||
           source == BreakSource::FromCorpseFalling;
}

bool ExplosiveBarrel::WouldBreak(const Breakable& other) const
{
    // Stricter than the blast, which finds colliders that touch its sphere: with a radius of 3, a
    // wall whose origin is 4 away but whose face is 2 away can break, yet gives false here.
    return explosionBreakMask.Contains(other.GetObject().Layer()) &&
           Distance(GetTransform().Position(), other.GetTransform().Position()) <= explosionBreakRadius;
}

void ExplosiveBarrel::Hit(float /*damage*/, Vec3 /*hitDirection*/, Vec3 impulse)
{
    // The damage is ignored, so even the weakest hit sets the barrel off.
    Break(GetTransform().Position(), impulse);
}

void ExplosiveBarrel::Push(Vec3 impulse)
{
    rb->AddVelocity(impulse);
}

void ExplosiveBarrel::OnCollisionEnter(const Collision& collision)
{
    if (YieldsToCorpse(*collision.other)) {
        BreakBy(collision);
    }
}

void ExplosiveBarrel::BreakVirtual(Vec3 position, Vec3 impulse)
{
    clear->GetObject().SetActive(false);
    ShowPiecesAt(clear->Position(), clear->Rotation());
    PushPieces(position, impulse, myPiecesFlySpeed, [this] { return myPiecesFlySpeed * kPiecesLift; });
    ClearPiecesAfter(kPiecesLie, kPiecesLieSpread);
    Explode();
}

void ExplosiveBarrel::Explode()
{
    const Vec3 centre = GetTransform().Position();
    ShowExplosion(centre);
    BreakSurroundings(centre);
    HurtEnemies(centre);
    DrawGuards(centre);
}

void ExplosiveBarrel::ShowExplosion(Vec3 centre) const
{
    if (!explosionEffect) {
        return;
    }
    const Ref<ParticleSystem> effect = Instantiate(explosionEffect, {.position = centre});
    // Multiplies the effect's own scale, so the effect should be authored for a radius of 1: a
    // scale of 1.5 and a radius of 4 give 6.
    effect->GetTransform().SetLocalScale(effect->GetTransform().LocalScale() * explosionDmgRadius);
    effect->Play();
    Destroy(effect->GetObject(), kEffectTime);
}

void ExplosiveBarrel::BreakSurroundings(Vec3 centre)
{
    for (const Ref<Collider>& collider : Physics::CollidersInSphere(centre, explosionBreakRadius, explosionBreakMask)) {
        const Ref<Breakable> breakable = collider->Get<Breakable>();
        if (!breakable || !breakable->ShouldBreak(BreakSource::FromExplosion)) {
            continue;
        }
        const Vec3 direction = Normalized(breakable->GetTransform().Position() - centre);
        if (const Ref<ExplosiveBarrel> neighbour = breakable.As<ExplosiveBarrel>()) {
            // Break would run the neighbour's Explode inside this loop, and a row of barrels would
            // go off within a single call.
            SetOff(neighbour, direction);
        } else {
            breakable->Break(centre, direction * explosionImpulse);
        }
    }
}

void ExplosiveBarrel::SetOff(Ref<ExplosiveBarrel> neighbour, Vec3 direction)
{
    neighbour->Push(direction * explosionPushImpulse);
    // The direction is fixed now, while the push may move the neighbour during the wait. If each
    // barrel reaches only the next, a delay of 0.2 sets off the second at 0.2 s and the third at
    // 0.4 s.
    SingletonTimer::AddTimer(explosionChainDelay, [this, neighbour, direction] {
        // It may have been destroyed meanwhile; if it was merely broken, Break does nothing.
        if (neighbour) {
            neighbour->Break(GetTransform().Position(), direction * explosionImpulse);
        }
    });
}

void ExplosiveBarrel::HurtEnemies(Vec3 centre) const
{
    for (const Ref<EnemyFSM>& enemy : EnemiesWithin(centre, explosionDmgRadius)) {
        const Vec3 direction = Normalized(enemy->GetTransform().Position() - centre);
        // Both vectors have length 1 and explosionImpulse plays no part, so an enemy near the
        // centre is hit no harder than one at the edge.
        enemy->GetDamageable()->DoDamage(kBlastDamage, -direction, direction);
    }
}

void ExplosiveBarrel::DrawGuards(Vec3 centre) const
{
    // Asked for anew after HurtEnemies and with the hearing radius, so enemies that the blast has
    // killed can drop out of the list.
    for (const Ref<EnemyFSM>& enemy : EnemiesWithin(centre, explosionHeardRadius)) {
        if (const Ref<JohnnyFSM> guard = enemy.As<JohnnyFSM>()) {
            guard->HearGuranteed(centre);
        }
    }
}

}  // namespace nightjar
