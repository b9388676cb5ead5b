/*
 * Collects the points and triangles of a shape, then bends, splits or strips them. The adding
 * methods lead down to AddTriangle, which settles the winding from the normals of points that must
 * already be there. Flat polygons are first projected to two dimensions and cut up by Triangulate.
 * The later passes work on what the surface holds when they are called, so Facet after Taper takes
 * its normals from the tapered positions.
 */
#include "engine/models/surface.h"

#include <algorithm>
#include <numeric>

namespace nightjar {
namespace {

constexpr float kTinyArea = 1e-9f;  // square metres

// Twice the signed area of the triangle, positive when c lies to the left of the way from a to b.
// For (0,0), (1,0), (0,1) it gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Twice the triangle's area long, and pointing out of its front.
Vec3 AreaNormal(const Surface& surface, const Surface::Triangle& triangle)
{
    const Vec3 first = surface.points[triangle[0]].position;
    return Cross(surface.points[triangle[1]].position - first, surface.points[triangle[2]].position - first);
}

/// Cuts off one corner after another, each time one that holds no other corner.
std::vector<Surface::Triangle> Triangulate(std::span<const Vec2> polygon)
{
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    // Turning a clockwise polygon round lets canCut read a positive Turn as a corner that bulges
    // outwards.
    if (SignedArea(polygon) < 0) {
        std::ranges::reverse(left);
    }

    const auto cornerAt = [&left](std::size_t i) -> Surface::Triangle {
        return {left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto canCut = [&](const Surface::Triangle& corner) {
        const Vec2 a = polygon[corner[0]];
        const Vec2 b = polygon[corner[1]];
        const Vec2 c = polygon[corner[2]];
        return Turn(a, b, c) >= 0 && std::ranges::none_of(left, [&](int other) {
                   const Vec2 p = polygon[other];
                   // Corners are compared by place and not by index, so a point that coincides
                   // with one of the three does not block the cut.
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<Surface::Triangle> triangles;
    while (left.size() >= 3) {
        std::size_t corner = 0;
        // If no corner passes, the search stops at the last one and cuts that, so every round
        // drops a corner and the loop ends.
        while (corner + 1 < left.size() && !canCut(cornerAt(corner))) {
            ++corner;
        }
        triangles.push_back(cornerAt(corner));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(corner));
    }
    return triangles;
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon)
{
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        twice += Turn(Vec2(), polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

int Surface::AddPoint(Vec3 position, Vec3 normal)
{
    points.push_back({position, normal});
    return static_cast<int>(points.size()) - 1;
}

void Surface::AddTriangle(int a, int b, int c)
{
    const Vec3 front = AreaNormal(*this, {a, b, c});
    if (Length(front) < kTinyArea) {
        return;
    }
    const bool facesOut = Dot(front, points[a].normal + points[b].normal + points[c].normal) >= 0;
    triangles.push_back(facesOut ? Triangle{a, b, c} : Triangle{a, c, b});
}

void Surface::AddQuad(int a, int b, int c, int d)
{
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Surface::AddPolygon(std::span<const Vec3> corners, Vec3 normal)
{
    const Vec3 across = Perpendicular(normal);
    const Vec3 along = Cross(normal, across);
    const int first = static_cast<int>(points.size());
    std::vector<Vec2> flat;
    for (const Vec3& corner : corners) {
        AddPoint(corner, normal);
        flat.emplace_back(Dot(corner, across), Dot(corner, along));
    }
    for (const auto [a, b, c] : Triangulate(flat)) {
        AddTriangle(first + a, first + b, first + c);
    }
}

void Surface::Taper(Vec2 top)
{
    const Bounds extent = Extent();
    if (extent.Size().y < kTinyLength) {
        return;
    }
    // The change of the share per metre of height: a top of 0.5 on a shape 2 m high gives -0.25,
    // so a point 1 m up is scaled by 0.75.
    const Vec2 slope = (top - Vec2(1)) / extent.Size().y;
    for (auto& [position, normal] : points) {
        // The lower limit keeps the division below finite where the shape narrows to nothing.
        const Vec2 share = glm::max(Vec2(1) + slope * (position.y - extent.min.y), Vec2(1e-4f));
        const Vec2 sideways = Vec2(normal.x, normal.z) / share;
        // This needs the position before it is scaled, so the normal has to be worked out first.
        const float lean = Dot(sideways, slope * Vec2(position.x, position.z));
        normal = Normalized(Vec3(sideways.x, normal.y - lean, sideways.y));
        position *= Vec3(share.x, 1, share.y);
    }
}

void Surface::Facet()
{
    Surface faceted;
    for (const Triangle& triangle : triangles) {
        const Vec3 normal = glm::normalize(AreaNormal(*this, triangle));
        Triangle& copy = faceted.triangles.emplace_back();
        std::ranges::transform(triangle, copy.begin(),
                               [&](int corner) { return faceted.AddPoint(points[corner].position, normal); });
    }
    *this = std::move(faceted);
}

void Surface::RemoveFacing(Vec3 direction)
{
    std::erase_if(triangles, [&](const Triangle& triangle) {
        const Vec3 front = AreaNormal(*this, triangle);
        // With a unit direction this takes faces within about 2.6 degrees of it. Their points
        // stay, so Extent still counts them.
        return Dot(front, direction) > 0.999f * Length(front);
    });
}

Bounds Surface::Extent() const
{
    if (points.empty()) {
        return {};
    }
    Bounds extent{points.front().position, points.front().position};
    for (const Point& point : points) {
        extent.Include(point.position);
    }
    return extent;
}

}  // namespace nightjar
