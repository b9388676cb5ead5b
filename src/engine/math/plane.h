#pragma once

#include "engine/math/ray.h"

#include <optional>

namespace nightjar {

/// An endless flat surface: the points whose dot product with `normal` is `offset`.
struct Plane {
    Vec3 normal = kUp;
    float offset = 0.0f;

    Plane() = default;
    Plane(Vec3 normal, Vec3 point) : normal(Normalized(normal)), offset(Dot(this->normal, point)) {}

    /// Positive on the side that the normal points to.
    float SignedDistance(Vec3 point) const { return Dot(normal, point) - offset; }
    Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }

    /// How far along the ray it is hit, from either side.
    std::optional<float> Intersect(const Ray& ray) const;
};

}  // namespace nightjar
