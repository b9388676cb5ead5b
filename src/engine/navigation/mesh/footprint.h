#pragma once

#include "engine/physics/collider_shape.h"

namespace nightjar {

/// The ground that a shape stands over: a rectangle, widened all round by a radius. It is exact for an upright
/// shape, however that is turned about the vertical, and generous for one that leans.
class Footprint {
public:
    /// A side shorter than `leastWidth` is widened to that, so that a thin pane cannot fall between two cells.
    Footprint(const ColliderShape& shape, float leastWidth);

    /// Along the ground; 0 for a point over it.
    float DistanceTo(Vec3 point) const;
    const Bounds& GetBounds() const { return bounds; }

private:
    Vec3 center;
    Vec3 along = kRight;
    Vec3 across;
    Vec2 halfSize;
    float radius;
    Bounds bounds;
};

}  // namespace nightjar
