/*
 * Finds where a ray meets a plane, ignoring hits behind its origin.
 */
#include "engine/math/plane.h"

#include <cmath>

namespace nightjar {

std::optional<float> Plane::Intersect(const Ray& ray) const
{
    const float approach = Dot(ray.direction, normal);
    if (std::abs(approach) < kTinyLength) {
        return std::nullopt;
    }
    // Each metre along the ray changes the signed distance by `approach`.
    const float distance = -SignedDistance(ray.origin) / approach;
    return distance >= 0.0f ? std::optional(distance) : std::nullopt;
}

}  // namespace nightjar
