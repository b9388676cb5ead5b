/*
 * Works out the shape that an obstacle bars, and tells Navigation whenever one is switched on or
 * off so that the mesh can follow.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(NavObstacle);

void NavObstacle::Describe(Type<NavObstacle>& type)
{
    type.WakesFirst();
    type.Field("center", &NavObstacle::center);
    type.Field("size", &NavObstacle::size);
    type.Rule([](const NavObstacle& obstacle, Complaints& complaints) {
        if (!obstacle.size && !obstacle.GetInChildren<Collider>(Inactive::Include)) {
            complaints.emplace_back("an obstacle needs a size, or a collider on or under its object");
        }
    });
}

ColliderShape NavObstacle::WorldShape() const
{
    // Inactive colliders count too, so the shape can still be found while the obstacle's object is
    // switched off.
    if (!size) {
        const Ref<Collider> collider = GetInChildren<Collider>(Inactive::Include);
        return collider ? collider->WorldShape() : ColliderShape();
    }
    const Transform& transform = GetTransform();
    // Half extents: a size of 2 under a scale of -3 gives 3, since the abs keeps a mirrored object
    // from yielding a negative one.
    return {transform.PointToWorld(center), transform.Rotation(), glm::abs(*size * transform.Scale()) * 0.5f};
}

void NavObstacle::OnEnable()
{
    Navigation::Instance().NoteSwitched(*this);
}

void NavObstacle::OnDisable()
{
    Navigation::Instance().NoteSwitched(*this);
}

}  // namespace nightjar
