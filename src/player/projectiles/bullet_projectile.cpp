/*
 * Carries a bullet from launch to removal. A contact with something other than the owner strikes
 * the colliders around the bullet, and then DisableProjectile stops it, plays the burst and
 * schedules the object's removal, unless the bullet was reflected. A bullet that meets nothing is
 * removed by its age.
 */
#include "player/projectiles/bullet_projectile.h"

#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "foundation/timers/singleton_timer.h"
#include "player/breakables/breakable.h"
#include "units/model/iunit.h"

namespace nightjar {
namespace {

constexpr float kExistTime = 10;
constexpr float kBurstScale = 1.35f;
constexpr float kBurstTime = 0.15f;
constexpr float kRemovalDelay = 3;

}  // namespace

NIGHTJAR_CLASS(BulletProjectile);

void BulletProjectile::Describe(Type<BulletProjectile>& type)
{
    type.Extends<ConstantDirectionProjectile>();
    type.Field("damageRadius", &BulletProjectile::damageRadius);
    type.Field("hitImpulse", &BulletProjectile::hitImpulse);
    type.Field("damageMask", &BulletProjectile::damageMask);
    type.Field("visual1", &BulletProjectile::visual1).Required();
    type.Field("visual2", &BulletProjectile::visual2).Required();
    type.Rule([](const BulletProjectile& bullet, Complaints& complaints) {
        if (!bullet.damageMask.Contains(Layers::Named("Character"))) {
            complaints.push_back("damageMask lacks Character, so the bullet would harm nobody");
        }
    });
}

void BulletProjectile::Launch(Ref<Object> launcher, Vec3 dir, float hitDamage, float metresPerSecond,
                              UnitRole targetsRoleMask)
{
    damage = hitDamage;
    SetTargetRoleMask(targetsRoleMask);
    // Comes last, so the damage and the target roles are in place before the bullet sets off.
    Launch(launcher, dir, metresPerSecond);
}

float BulletProjectile::GetFlyTime(Vec3 startPos, Vec3 endPos) const
{
    return Distance(startPos, endPos) / FlightSpeed();
}

void BulletProjectile::GeneralUpdate(float deltaTime)
{
    // Counts the whole life of the bullet; a reflection does not restart it here.
    existTimer += deltaTime;
    if (existTimer > kExistTime) {
        Destroy(GetObject());
    }
}

void BulletProjectile::OnTriggerCollision(Collider& other)
{
    if (Owner() == &other.GetObject()) {
        return;
    }
    // Gathers what lies within damageRadius of the bullet, not just the collider touched. A thing
    // outside damageMask can therefore stop the bullet without being struck.
    for (const Ref<Collider>& near : Physics::CollidersInSphere(GetTransform().Position(), damageRadius, damageMask)) {
        Strike(*near);
    }
    // Asked after the strikes, because a unit's GetHit may turn the bullet round; asked earlier,
    // it would miss that and burst a returned bullet.
    if (!IsReflected()) {
        DisableProjectile();
    }
}

void BulletProjectile::Strike(Collider& collider)
{
    const Vec3 position = GetTransform().Position();
    const Ref<Breakable> breakable = collider.Get<Breakable>();
    if (breakable && breakable->ShouldBreak(BreakSource::FromShooting)) {
        breakable->Break(position, Normalized(breakable->GetTransform().Position() - position));
    }
    const Ref<IUnit> unit = collider.Get<IUnit>();
    // A unit with the None role is hit whatever roles the bullet is aimed at.
    if (unit && (IsAimedAt(unit->Role()) || unit->Role() == UnitRole::None)) {
        unit->GetHit(HitType::Projectile, this, damage, Normalized(unit->Position() - position) * hitImpulse);
    }
}

// Runs once per bullet: the enabled flag is both the stop and the mark that the burst has begun,
// so a later call neither restarts the tween nor schedules a second removal.
void BulletProjectile::DisableProjectile()
{
    if (!IsEnabled()) {
        return;
    }
    SetEnabled(false);
    visual1->SetEnabled(false);
    visual2->GetTransform().TweenScale(kBurstScale, kBurstTime);
    // Holds its own reference to the glow and tests it, so the callback does not need the bullet
    // to be alive when it fires.
    SingletonTimer::AddTimer(kBurstTime, [glow = visual2] {
        if (glow) {
            glow->SetEnabled(false);
        }
    });
    Destroy(GetObject(), kRemovalDelay);
}

}  // namespace nightjar
