#pragma once

#include "engine/math/vector.h"

namespace nightjar {

/// An upright rectangle, by its bottom left and top right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromCorner(Vec2 bottomLeft, Vec2 size) { return {bottomLeft, bottomLeft + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromCorner(center - size * 0.5f, size); }

    Vec2 Center() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool IsEmpty() const { return Width() <= 0.0f || Height() <= 0.0f; }

    /// (0, 0) gives the bottom left corner and (1, 1) the top right.
    Vec2 PointAt(Vec2 share) const { return min + Size() * share; }

    /// The top and right edges are outside, so that of two neighbours only one holds a point.
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    /// What the two have in common, which may be empty.
    Rect Intersection(const Rect& other) const
    {
        const Vec2 low = glm::max(min, other.min);
        return {low, glm::max(low, glm::min(max, other.max))};
    }

    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

    bool operator==(const Rect&) const = default;
};

}  // namespace nightjar
