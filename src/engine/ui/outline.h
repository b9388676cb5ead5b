#pragma once

#include "engine/math/rect.h"

#include <span>
#include <vector>

namespace nightjar {

/// A flat shape bounded by straight edges that form closed loops. Loops may overlap; one that runs the other way
/// is a hole.
struct Outline {
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    void AddLoop(std::span<const Vec2> corners);
    Rect Bounds() const;
    /// Scales, then turns anticlockwise, then moves.
    void Transform(Vec2 scale, float degrees, Vec2 offset);

    /// For the middle of each unit cell of a grid from the origin, row by row from the bottom: how far it is from
    /// the nearest edge, negative inside, and at most `reach` either way.
    std::vector<float> Distances(int width, int height, float reach) const;

    std::vector<Edge> edges;
};

}  // namespace nightjar
