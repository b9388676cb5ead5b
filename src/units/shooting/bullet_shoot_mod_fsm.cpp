/*
 * Turns a bullet's place in a volley into an angle and launches it that far off the guard's
 * heading. A gun takes the angle from `FanAngle` and hands it to `LaunchBullet`, with the row that
 * gives damage and speed.
 */
#include "units/shooting/bullet_shoot_mod_fsm.h"

#include "engine/particles/particle_system.h"
#include "player/projectiles/bullet_projectile.h"
#include "units/enemies/yaw.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {

void BulletShootModData::Describe(Type<BulletShootModData>& type)
{
    type.Extends<TimedConeShootingModData>();
    type.Field("damage", &BulletShootModData::damage);
    type.Field("projectileSpeed", &BulletShootModData::projectileSpeed);
    type.Field("shootingArc", &BulletShootModData::shootingArc);
    type.Field("minShootRange", &BulletShootModData::minShootRange);
}

void BulletShootModFSM::Describe(Type<BulletShootModFSM>& type)
{
    type.Extends<ConeShootingModFSM>();
    type.Field("bulletTemplate", &BulletShootModFSM::bulletTemplate).Required();
    type.Field("shootVfx", &BulletShootModFSM::shootVfx).Required();
}

// There are `count - 1` gaps between the bullets, so a count of 1 must be kept from dividing by
// zero. With an arc of 45 and 4 bullets, index 1 gives Lerp(-45, 45, 1/3) = -15.
float BulletShootModFSM::FanAngle(float arc, int index, int count)
{
    return count > 1 ? Lerp(-arc, arc, static_cast<float>(index) / static_cast<float>(count - 1)) : 0;
}

void BulletShootModFSM::LaunchBullet(Vec3 from, float angle, const BulletShootModData& row)
{
    // The heading is read at each launch, so a burst swings along with a turning guard.
    const Vec3 direction = Yaw::Rotation(angle) * GetTransform().Forward();
    Instantiate(bulletTemplate, {.position = from, .rotation = Quat()})
        ->Launch(GetObject(), direction, row.damage, row.projectileSpeed, targeting->TargetsRoleMask());
}

}  // namespace nightjar
