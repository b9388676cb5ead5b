#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace nightjar {

/// A smooth, open line through points (Catmull-Rom), measured so that it can be travelled at an even speed.
///
/// A place on it is a share of its length, from 0 at the first point to 1 at the last. Without points it is the origin.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<Vec3> points);

    const std::vector<Vec3>& Points() const { return points; }
    float Length() const { return distances.empty() ? 0.0f : distances.back(); }

    Vec3 PointAt(float share) const;

    /// Of length 1, or zero when the spline has no length.
    Vec3 TangentAt(float share) const;

private:
    /// One cubic piece between two neighbouring points, and a place on it.
    struct Place;

    /// `parameter` is 0 at the first point, 1 at the second, and so on.
    Place PlaceAt(float parameter) const;
    float ParameterAt(float share) const;

    std::vector<Vec3> points;
    std::vector<float> distances;  // from the start, at even steps of the parameter
};

}  // namespace nightjar
