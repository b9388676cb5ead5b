/*
 * Turns boxes, spun profiles and extruded outlines into surfaces of points with normals. Most
 * points are added in rows of equal length and then joined by index alone in StitchGrid, so the
 * order of the loops that add them must agree with the row and column counts passed to it. RightOf
 * takes the right of a running line as its outside; Extrude reverses an outline that runs the
 * other way, while Revolve uses its profile as it comes.
 */
#include "engine/models/primitives.h"

#include <algorithm>
#include <cmath>

namespace nightjar {
namespace {

// A regular octagon turns 45 degrees at each corner and is shaded as if round; a hexagon turns 60
// and keeps its edges.
constexpr float kSharpCorner = 50;  // degrees

Vec2 RightOf(Vec2 from, Vec2 to)
{
    return Normalized(Vec2(to.y - from.y, from.x - to.x));
}

Vec2 OnCircle(float degrees)
{
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

/// Joins the points from `first` on, which were added row by row, into quads.
void StitchGrid(Surface& surface, int first, int rows, int columns)
{
    for (int row = 0; row + 1 < rows; ++row) {
        for (int column = 0; column + 1 < columns; ++column) {
            const int corner = first + row * columns + column;
            surface.AddQuad(corner, corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

// Each face has four points of its own, 24 in all, because a corner shared by three faces could
// carry only one normal.
Surface MakeSharpBox(Vec3 half)
{
    Surface box;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vec3 normal;
            normal[axis] = side;
            const int first = static_cast<int>(box.points.size());
            for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                Vec3 position = normal;
                position[(axis + 1) % 3] = corner.x;
                position[(axis + 2) % 3] = corner.y;
                box.AddPoint(position * half, normal);
            }
            StitchGrid(box, first, 2, 2);
        }
    }
    return box;
}

/// A sphere cut into its eight octants, which are pulled apart to the corners of `core`.
Surface MakeRoundedBox(Vec3 core, float radius, int steps)
{
    Surface box;
    // Each quarter holds steps + 1 columns, both its ends included, so the heading where two
    // quarters meet occurs twice and the quads between them form a flat side. One more column
    // repeats the first to close the ring. Two steps give 13 columns, at 0, 45, 90, 90, 135
    // degrees and so on. `steps` must be at least 1.
    const int columns = 4 * (steps + 1) + 1;
    const float step = 90.0f / static_cast<float>(steps);
    for (const float level : {-1.0f, 1.0f}) {
        for (int ring = 0; ring <= steps; ++ring) {
            const Vec2 latitude = OnCircle(static_cast<float>(ring) * step - (level < 0 ? 90.0f : 0.0f));
            for (int column = 0; column < columns; ++column) {
                const float quarter = static_cast<float>(column / (steps + 1) % 4) * 90;
                const Vec2 heading = OnCircle(quarter + static_cast<float>(column % (steps + 1)) * step);
                // Taken at the middle of the quarter, where neither sign can be zero, so that all
                // its columns move to the same corner.
                const Vec2 corner = glm::sign(OnCircle(quarter + 45));
                const Vec3 normal(heading.x * latitude.x, latitude.y, heading.y * latitude.x);
                box.AddPoint(core * Vec3(corner.x, level, corner.y) + normal * radius, normal);
            }
        }
    }
    const int rows = 2 * (steps + 1);
    StitchGrid(box, 0, rows, columns);
    // At a pole the columns of a quarter share one place, so one column from each quarter gives
    // the corners of the flat bottom or top.
    for (const int pole : {0, (rows - 1) * columns}) {
        box.AddQuad(pole, pole + steps + 1, pole + 2 * (steps + 1), pole + 3 * (steps + 1));
    }
    return box;
}

Vec3 Spun(Vec2 point, float degrees)
{
    const Vec2 heading = OnCircle(degrees);
    return {point.x * heading.y, point.y, point.x * heading.x};
}

void CloseEnd(Surface& surface, const Profile& profile, float degrees, float facing)
{
    std::vector<Vec3> corners;
    for (const Profile::Point& point : profile.points) {
        const Vec3 corner = Spun(point.position, degrees);
        // A sharp corner is two points in one place, and a closed profile ends where it began; the
        // polygon takes each such place once.
        if (corners.empty() || !(Approximately(corner, corners.back()) || Approximately(corner, corners.front()))) {
            corners.push_back(corner);
        }
    }
    surface.AddPolygon(corners, Spun({1, 0}, degrees + facing));
}

/// Moves each side of a polygon that runs from x towards y inwards by `distance`.
std::vector<Vec2> Inset(std::span<const Vec2> polygon, float distance)
{
    std::vector<Vec2> inset;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 before = RightOf(polygon[(i + polygon.size() - 1) % polygon.size()], polygon[i]);
        const Vec2 outwards = Normalized(before + RightOf(polygon[i], polygon[(i + 1) % polygon.size()]));
        // Dividing by the cosine of half the turn keeps the sides at `distance`: the corner of a
        // square moves 1.41 times as far. The floor of 0.4 holds a needle-sharp corner to 2.5
        // times.
        inset.push_back(polygon[i] - outwards * distance / std::max(Dot(outwards, before), 0.4f));
    }
    return inset;
}

}  // namespace

Profile Profile::Through(std::span<const Vec2> corners, bool closed)
{
    Profile profile;
    const std::size_t count = corners.size();
    const std::size_t sides = closed ? count : count - 1;
    const auto normalOf = [&](std::size_t side) { return RightOf(corners[side % count], corners[(side + 1) % count]); };
    // A closed line visits its first corner again to join up the last side: a square makes five
    // visits and, as its corners are sharp, ten points.
    for (std::size_t i = 0; i <= sides; ++i) {
        const Vec2 before = closed || i > 0 ? normalOf(i + count - 1) : normalOf(0);
        const Vec2 after = closed || i < sides ? normalOf(i) : before;
        const Vec2& position = corners[i % count];
        if (Angle(before, after) < kSharpCorner) {
            profile.points.push_back({position, Normalized(before + after)});
        } else {
            profile.points.push_back({position, before});
            profile.points.push_back({position, after});
        }
    }
    return profile;
}

void Profile::AddArc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps)
{
    // Adds steps + 1 points, as both ends are included; `steps` must not be zero.
    for (int i = 0; i <= steps; ++i) {
        const Vec2 normal = OnCircle(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)));
        points.push_back({center + normal * radius, normal});
    }
}

Surface MakeBox(Vec3 size, float rounding, int steps)
{
    const Vec3 half = size / 2.0f;
    // A larger radius would turn the core inside out: a box of 1 by 0.2 by 1 with a rounding of
    // 0.3 gets 0.1.
    const float radius = std::min({rounding, half.x, half.y, half.z});
    return radius > 0 ? MakeRoundedBox(half - radius, radius, steps) : MakeSharpBox(half);
}

Surface Revolve(const Profile& profile, int sides, Vec2 arc)
{
    const float turn = arc.y - arc.x;
    // `sides` counts a full turn, so 16 sides over an arc of 90 degrees make 4 steps.
    const int steps = std::max(1, RoundToInt(static_cast<float>(sides) * turn / 360));
    Surface surface;
    for (const Profile::Point& point : profile.points) {
        for (int i = 0; i <= steps; ++i) {
            const float degrees = arc.x + turn * static_cast<float>(i) / static_cast<float>(steps);
            surface.AddPoint(Spun(point.position, degrees), Spun(point.normal, degrees));
        }
    }
    StitchGrid(surface, 0, static_cast<int>(profile.points.size()), steps + 1);
    if (turn < 360) {
        // Each cap faces away from the solid: for an arc from 0 to 90 degrees, the first faces -x
        // and the second -z.
        CloseEnd(surface, profile, arc.x, -90);
        CloseEnd(surface, profile, arc.y, 90);
    }
    return surface;
}

Surface Extrude(std::span<const Vec2> outline, float depth, float bevel)
{
    std::vector<Vec2> rim(outline.begin(), outline.end());
    // Inset and Profile::Through both need the outside on the right, so this comes before them.
    if (SignedArea(rim) < 0) {
        std::ranges::reverse(rim);
    }
    // At half the depth the straight part of the wall shrinks to nothing: with a depth of 0.1, a
    // bevel of 0.08 becomes 0.05.
    bevel = std::min(bevel, depth / 2);
    const std::vector<Vec2> face = Inset(rim, bevel);
    const Profile wall = Profile::Through(rim, true);

    Surface surface;
    for (const Profile::Point& point : wall.points) {
        // The wall keeps the rim's positions unchanged, so the exact search finds them, and Inset
        // keeps their order, so the index fits `face` too.
        const Vec2 onFace = face[std::ranges::find(rim, point.position) - rim.begin()];
        surface.AddPoint({onFace, -depth / 2}, Normalized(Vec3(point.normal, -1)));
        surface.AddPoint({point.position, bevel - depth / 2}, {point.normal, 0});
        surface.AddPoint({point.position, depth / 2 - bevel}, {point.normal, 0});
        surface.AddPoint({onFace, depth / 2}, Normalized(Vec3(point.normal, 1)));
    }
    StitchGrid(surface, 0, static_cast<int>(wall.points.size()), 4);

    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Vec3> corners;
        corners.reserve(face.size());
        for (const Vec2& corner : face) {
            corners.emplace_back(corner, side * depth / 2);
        }
        surface.AddPolygon(corners, kForward * side);
    }
    return surface;
}

}  // namespace nightjar
