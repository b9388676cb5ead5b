#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace nightjar {

/// A function of one number, drawn through keys with a cubic piece between each two.
///
/// Before the first key and after the last it holds their values. Without keys it is 0 everywhere.
class Curve {
public:
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        float inSlope = 0.0f;
        float outSlope = 0.0f;

        bool operator==(const Key&) const = default;
    };

    Curve() = default;

    /// The keys may come in any order. Two at one time make a jump.
    explicit Curve(std::vector<Key> keys);

    /// Through (time, value) points without corners, level at both ends, and never overshooting a point.
    static Curve Smooth(const std::vector<Vec2>& points);

    /// Straight lines between (time, value) points.
    static Curve Linear(const std::vector<Vec2>& points);

    const std::vector<Key>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }
    float EndTime() const { return keys.empty() ? 0.0f : keys.back().time; }

    float Evaluate(float time) const;

    bool operator==(const Curve&) const = default;

private:
    std::vector<Key> keys;
};

}  // namespace nightjar
