/*
 * Casts a short ray around the muzzle for a shot and breaks the pane it meets first. OnWake
 * subscribes to two launch events of WeaponGameplayController. A hit-scan shot passes its origin
 * and direction straight to BreakNearbyGlass, while ConvertToRayThenBreak first takes them from
 * the projectile.
 */
#include "player/breakables/glass_break_helper.h"

#include "foundation/logging/dlog.h"
#include "player/breakables/glass_script.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/weapon_gameplay_controller.h"

namespace nightjar {

NIGHTJAR_CLASS(GlassBreakHelper);

void GlassBreakHelper::Describe(Type<GlassBreakHelper>& type)
{
    type.Field("backwardThreshold", &GlassBreakHelper::backwardThreshold);
    type.Field("forwardThreshold", &GlassBreakHelper::forwardThreshold);
    type.Field("glassLayer", &GlassBreakHelper::glassLayer);
    type.Rule([](const GlassBreakHelper& helper, Complaints& complaints) {
        if (helper.glassLayer != LayerMask::Named("Glass")) {
            complaints.push_back("glassLayer must be [Glass]");
        }
    });
}

void GlassBreakHelper::OnWake()
{
    WeaponGameplayController::EventProjectileLaunched.Add(this, &GlassBreakHelper::ConvertToRayThenBreak);
    WeaponGameplayController::EventHitScanLaunched.Add(this, &GlassBreakHelper::BreakNearbyGlass);
}

void GlassBreakHelper::ConvertToRayThenBreak(Ref<PlayerProjectile> projectile)
{
    DLog::Log("Initted {}", projectile->GetObject().Name());
    BreakNearbyGlass(projectile->GetTransform().Position(), projectile->GetFlightDirection());
}

void GlassBreakHelper::BreakNearbyGlass(Vec3 origin, Vec3 direction)
{
    // Starts behind the muzzle: at 10 along the shot with both thresholds 0.5, the ray covers 9.5
    // to 10.5 and can still meet a pane at 9.8. The direction must have length 1 for the
    // thresholds to be distances.
    const Ray ray(origin - direction * backwardThreshold, direction);
    const std::optional<RayHit> hit = Physics::CastRay(ray, backwardThreshold + forwardThreshold, glassLayer);
    if (!hit) {
        return;
    }
    if (const Ref<GlassScript> pane = hit->collider->Get<GlassScript>()) {
        // The reversed normal points into the pane from the struck side, so the impulse follows
        // the shot through.
        pane->Break(hit->point, -hit->normal);
    }
}

}  // namespace nightjar
