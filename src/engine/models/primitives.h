#pragma once

#include "engine/models/surface.h"

namespace nightjar {

/// A line in a plane, with the normal that the surface made from it has at each point. A sharp corner is two points
/// in one place.
struct Profile {
    struct Point {
        Vec2 position;
        Vec2 normal;
    };

    /// Its outside is on the right as it runs. Corners gentler than 50 degrees are shaded smoothly.
    static Profile Through(std::span<const Vec2> corners, bool closed);

    /// Degrees run from x towards y.
    void AddArc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);

    std::vector<Point> points;
};

/// `steps` is how many faces turn each rounded edge.
Surface MakeBox(Vec3 size, float rounding, int steps);

/// Spins a profile of (radius, height) about y. `arc` is in degrees from +z towards +x; the ends of less than a full
/// turn are closed.
Surface Revolve(const Profile& profile, int sides, Vec2 arc);

/// Gives an outline of (x, y) a depth along z, centred on zero. `bevel` cuts back the edges of both faces.
Surface Extrude(std::span<const Vec2> outline, float depth, float bevel);

}  // namespace nightjar
