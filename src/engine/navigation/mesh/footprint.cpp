/*
 * Flattens a shape onto the ground as a rectangle with rounded corners, and measures how far
 * points are from it.
 */
#include "engine/navigation/mesh/footprint.h"

namespace nightjar {

Footprint::Footprint(const ColliderShape& shape, float leastWidth)
    : center(shape.center), radius(shape.radius), bounds(shape.GetBounds())
{
    const Mat3 axes = glm::mat3_cast(shape.rotation);
    float longest = kTinyLength;
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 flat = WithY(axes[axis] * shape.halfSize[axis], 0);
        // The longest flattened axis sets the direction. If none has any length, as with an
        // upright capsule, `along` keeps its default.
        if (Length(flat) > longest) {
            longest = Length(flat);
            along = flat / longest;
        }
    }
    across = Cross(kUp, along);
    for (int axis = 0; axis < 3; ++axis) {
        halfSize += glm::abs(Vec2(Dot(axes[axis], along), Dot(axes[axis], across))) * shape.halfSize[axis];
    }
    // The radius already adds to the width: for a least width of 0.25 and a radius of 0.1, 0.025
    // is enough.
    halfSize = glm::max(halfSize, leastWidth * 0.5f - radius);

    const Vec3 reach = glm::abs(along) * halfSize.x + glm::abs(across) * halfSize.y + Vec3(radius, 0, radius);
    bounds.Include(Bounds{center - reach, center + reach});
}

float Footprint::DistanceTo(Vec3 point) const
{
    const Vec2 local(Dot(point - center, along), Dot(point - center, across));
    return std::max(Length(glm::max(glm::abs(local) - halfSize, 0.0f)) - radius, 0.0f);
}

}  // namespace nightjar
