#pragma once

#include "engine/math/vector.h"

namespace nightjar {

/// A half-line. Its direction is normalised on construction, so distances along it are in metres.
struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;

    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vec3 PointAt(float distance) const { return origin + direction * distance; }
};

}  // namespace nightjar
