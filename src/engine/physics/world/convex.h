#pragma once

#include "engine/physics/collider_shape.h"

#include <variant>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace nightjar {

/// The size of a `ColliderShape`, in the form that Bullet takes.
class Convex {
public:
    explicit Convex(const ColliderShape& shape);
    Convex(const Convex&) = delete;
    Convex& operator=(const Convex&) = delete;

    btConvexShape& Get() { return *convex; }

private:
    std::variant<std::monostate, btBoxShape, btSphereShape, btCapsuleShape> storage;
    btConvexShape* convex = nullptr;
};

/// The share of `travel` after which `moving` first touches `still`: 0 if it does already, none if it never does.
std::optional<float> FirstTouch(const ColliderShape& moving, Vec3 travel, const ColliderShape& still);

inline bool Overlap(const ColliderShape& one, const ColliderShape& other)
{
    return FirstTouch(one, {}, other).has_value();
}

}  // namespace nightjar
