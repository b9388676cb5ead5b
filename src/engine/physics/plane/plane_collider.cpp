/*
 * Describes the collider's fields and rules, and keeps it in the plane's world while it is
 * enabled. That world holds a bare pointer to it, so OnDisable has to take it out again.
 */
#include "engine/physics/plane/plane_collider.h"

#include "engine/physics/plane/plane_physics.h"
#include "engine/physics/plane/plane_world.h"

namespace nightjar {

NIGHTJAR_CLASS(PlaneCollider);

void PlaneCollider::Describe(Type<PlaneCollider>& type)
{
    type.WakesFirst();
    type.Field("center", &PlaneCollider::center);
    type.Field("size", &PlaneCollider::size);
    type.Field("radius", &PlaneCollider::radius);
    type.Field("trigger", &PlaneCollider::trigger);
    type.Field("dynamic", &PlaneCollider::dynamic);
    type.Rule([](const PlaneCollider& collider, Complaints& complaints) {
        // A missing radius counts as 1 and so passes, while a radius of 0 brings the minimum to 0
        // and complains.
        if (std::min({collider.size.x, collider.size.y, collider.radius.value_or(1)}) <= 0) {
            complaints.emplace_back("size and radius must be above 0");
        }
    });
}

void PlaneCollider::OnEnable()
{
    PlanePhysics::GetWorld().Add(*this);
}

void PlaneCollider::OnDisable()
{
    PlanePhysics::GetWorld().Remove(*this);
}

}  // namespace nightjar
