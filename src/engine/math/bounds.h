#pragma once

#include "engine/math/vector.h"

#include <optional>

namespace nightjar {

/// A box whose sides run along the axes. Its surface counts as inside.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds FromCenter(Vec3 center, Vec3 size);

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 HalfSize() const { return Size() * 0.5f; }

    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }

    /// Grows just enough to hold it.
    void Include(Vec3 point);
    void Include(const Bounds& other);

    /// The smallest box round this one after it has been moved, turned and scaled.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

/// Grows `bounds` to hold `more`, or starts it as that.
void Include(std::optional<Bounds>& bounds, const Bounds& more);

}  // namespace nightjar
