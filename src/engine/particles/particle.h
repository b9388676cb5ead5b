#pragma once

#include "engine/math/color.h"

namespace nightjar {

/// One live particle. Its lengths are in the world, or in its object's space if the system is local.
struct Particle {
    /// From 0 at its birth to 1 at its end.
    float Progress() const { return age / lifetime; }

    Vec3 position;
    Vec3 velocity;
    Color color;
    float size = 1;  // across
    float age = 0;   // seconds
    float lifetime = 1;
    float angle = 0;      // degrees
    float spin = 0;       // degrees a second
    Vec3 spinAxis = kUp;  // only a mesh turns about it
};

}  // namespace nightjar
