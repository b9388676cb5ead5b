/*
 * Joins points with cubic pieces and measures them, so that a share of the length can be turned
 * into a place. The constructor samples the curve into a table of running distances. Lookups go
 * from share to distance, through `ParameterAt` to a curve parameter, and through `PlaceAt` to a
 * piece. An empty table means that there are fewer than two distinct points and so no pieces.
 */
#include "engine/math/spline.h"

#include <algorithm>

namespace nightjar {

namespace {

constexpr int kSamplesPerPiece = 10;

}  // namespace

// A cubic Hermite piece: `t` runs from 0 to 1, and the velocities are per unit of `t`.
struct Spline::Place {
    Vec3 from;
    Vec3 to;
    Vec3 startVelocity;
    Vec3 endVelocity;
    float t;

    Vec3 Point() const
    {
        const float blend = SmoothStep(0.0f, 1.0f, t);
        return from * (1.0f - blend) + to * blend + t * (1.0f - t) * ((1.0f - t) * startVelocity - t * endVelocity);
    }

    Vec3 Velocity() const
    {
        // The derivative of `Point` by `t`; the two must change together.
        return 6.0f * t * (1.0f - t) * (to - from) + (1.0f - t) * (1.0f - 3.0f * t) * startVelocity +
               t * (3.0f * t - 2.0f) * endVelocity;
    }
};

Spline::Spline(std::vector<Vec3> through) : points(std::move(through))
{
    // A point given twice would tie a small loop into the line.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (points.size() < 2) {
        return;
    }
    // Three points make 2 pieces, 20 samples and 21 distances, counting the zero at the start.
    const int samples = static_cast<int>(points.size() - 1) * kSamplesPerPiece;
    distances.push_back(0.0f);
    Vec3 last = points.front();
    for (int i = 1; i <= samples; ++i) {
        const Vec3 next = PlaceAt(static_cast<float>(i) / kSamplesPerPiece).Point();
        distances.push_back(distances.back() + Distance(last, next));
        last = next;
    }
}

Vec3 Spline::PointAt(float share) const
{
    if (distances.empty()) {
        return points.empty() ? Vec3() : points.front();
    }
    return PlaceAt(ParameterAt(share)).Point();
}

Vec3 Spline::TangentAt(float share) const
{
    return distances.empty() ? Vec3() : Normalized(PlaceAt(ParameterAt(share)).Velocity());
}

Spline::Place Spline::PlaceAt(float parameter) const
{
    const int last = static_cast<int>(points.size()) - 1;
    const auto velocityAt = [&](int index) {
        // An inner point takes half the step between its neighbours. An end point has one
        // neighbour, so the divisor is 1.
        const int before = std::max(index - 1, 0);
        const int after = std::min(index + 1, last);
        return (points[after] - points[before]) / static_cast<float>(after - before);
    };
    // The last point belongs to the last piece with `t` at 1, as no piece starts there.
    const int piece = Clamp(FloorToInt(parameter), 0, last - 1);
    return {points[piece], points[piece + 1], velocityAt(piece), velocityAt(piece + 1),
            parameter - static_cast<float>(piece)};
}

float Spline::ParameterAt(float share) const
{
    const float distance = Clamp01(share) * Length();
    // Leaving out both ends of the table keeps `next` and the entry before it valid for shares of
    // 0 and 1.
    const auto next = std::lower_bound(distances.begin() + 1, distances.end() - 1, distance);
    const auto samplesBefore = static_cast<float>(next - distances.begin() - 1);
    // Halfway between samples 13 and 14 the parameter is 1.35: the second piece, at 0.35.
    return (samplesBefore + InverseLerp(*std::prev(next), *next, distance)) / kSamplesPerPiece;
}

}  // namespace nightjar
