/*
 * Moves a thrown object along an arc while turning it by a fixed angular rate. Launch builds the
 * path before the base launch, and FlightUpdate advances it until it is finished.
 */
#include "player/projectiles/grenade_projectile.h"

namespace nightjar {

void GrenadeProjectile::Describe(Type<GrenadeProjectile>& type)
{
    type.Extends<Projectile>();
    type.Field("pathHeightMod", &GrenadeProjectile::pathHeightMod);
    type.Field("flyRotation", &GrenadeProjectile::flyRotation);
    type.Field("landed", &GrenadeProjectile::landed);
}

void GrenadeProjectile::Launch(Ref<Object> launcher, const ProjectileInfo& info, float metresPerSecond,
                               UnitRole roleMask)
{
    flightSpeed = metresPerSecond;
    SetTargetRoleMask(roleMask);
    path.emplace(info.launchPoint, info.targetPosition, pathHeightMod);
    Launch(launcher);
}

void GrenadeProjectile::FlightUpdate(float deltaTime)
{
    if (!path) {
        return;
    }
    Transform& transform = GetTransform();
    transform.SetPose(path->Tick(deltaTime, flightSpeed), FromEuler(transform.Euler() + flyRotation * deltaTime));
    if (path->Finished()) {
        landed = true;
        // Dropped before the event, so later updates return early and a listener that launches
        // again keeps its new path.
        path.reset();
        EventLanded.Raise();
    }
}

}  // namespace nightjar
