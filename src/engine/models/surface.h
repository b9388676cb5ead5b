#pragma once

#include "engine/math/bounds.h"

#include <array>
#include <span>
#include <vector>

namespace nightjar {

/// The triangles of one shape in its own space, before it is coloured and placed.
struct Surface {
    struct Point {
        Vec3 position;
        Vec3 normal;
    };
    using Triangle = std::array<int, 3>;

    int AddPoint(Vec3 position, Vec3 normal);
    /// Winds it to face the way its points' normals do, and leaves it out if it has no area.
    void AddTriangle(int a, int b, int c);
    /// The corners go round the quad, either way.
    void AddQuad(int a, int b, int c, int d);
    /// A flat polygon that does not cross itself. It need not be convex.
    void AddPolygon(std::span<const Vec3> corners, Vec3 normal);

    /// Narrows it from full size at its lowest point to these shares of its width and depth at its highest.
    void Taper(Vec2 top);
    /// Gives every triangle points of its own with its own normal.
    void Facet();
    /// Takes away the flat faces that look along `direction`.
    void RemoveFacing(Vec3 direction);

    Bounds Extent() const;

    std::vector<Point> points;
    std::vector<Triangle> triangles;
};

/// Positive for a polygon that runs from x towards y.
float SignedArea(std::span<const Vec2> polygon);

}  // namespace nightjar
