#pragma once

#include "engine/math/bounds.h"
#include "engine/math/ray.h"
#include "engine/math/rotation.h"

#include <optional>

namespace nightjar {

/// The volume of a collider: a box if it has no radius, otherwise all that lies within `radius` of a stretch of its
/// y axis, which makes a capsule or a sphere.
struct ColliderShape {
    struct Entry {
        float distance = 0;
        Vec3 normal;
    };

    bool operator==(const ColliderShape&) const = default;

    Vec3 center;
    Quat rotation;
    Vec3 halfSize;  // of the box, or of the stretch
    float radius = 0;

    bool IsBox() const { return radius == 0; }
    /// False if it has been scaled to nothing, or holds a number that is none.
    bool HasVolume() const;
    /// From its centre to the nearest part of its surface.
    float Thickness() const;
    Bounds GetBounds() const;

    Vec3 PointToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - center); }
    Vec3 PointToWorld(Vec3 local) const { return center + rotation * local; }
    /// As seen from a frame at this place.
    ColliderShape RelativeTo(Vec3 position, Quat frame) const;
    bool HasSizeOf(const ColliderShape& other) const;
    bool HasPoseOf(const ColliderShape& other) const;

    /// 0 for a point inside.
    float DistanceTo(Vec3 point) const;
    /// Where the ray goes in. None for a ray that starts inside.
    std::optional<Entry> Intersect(const Ray& ray, float maxDistance) const;
};

}  // namespace nightjar
