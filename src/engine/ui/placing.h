#pragma once

#include "engine/content/codec.h"
#include "engine/math/rect.h"

namespace nightjar {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
/// Content writes `[x, y]` or a name: `Center`, `Top`, `BottomLeft` and so on.
struct Spot {
    Vec2 share{0.5f};
};

/// The part of its parent that a rectangle holds on to: a point, a line along which it stretches, or an area.
/// Content writes a spot, `[left, bottom, right, top]`, or `Fill`, `TopEdge`, `BottomEdge`, `LeftEdge`, `RightEdge`,
/// `MiddleRow` or `MiddleColumn`.
struct Anchors {
    Vec2 min{0.5f};
    Vec2 max{0.5f};
};

/// A width for each side of a rectangle. Content writes one number, `[x, y]` or `[left, bottom, right, top]`.
struct Insets {
    Vec2 low;   ///< left and bottom
    Vec2 high;  ///< right and top

    Vec2 Total() const { return low + high; }
    Rect Shrink(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
    Rect Grow(const Rect& rect) const { return {rect.min - low, rect.max + high}; }
};

NIGHTJAR_DECLARE_CODEC(Spot);
NIGHTJAR_DECLARE_CODEC(Anchors);
NIGHTJAR_DECLARE_CODEC(Insets);

}  // namespace nightjar
