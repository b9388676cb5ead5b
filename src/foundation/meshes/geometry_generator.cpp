/*
 * Builds circles, rings and their sectors by feeding corners to the fan and quad methods of the
 * base class. Each shape spreads its rim points evenly by share, turns the share into an angle and
 * the angle into a point. The calls belong inside ConstructMesh, since GenerateMesh resets the
 * buffers before it and shows them after it.
 */
#include "foundation/meshes/geometry_generator.h"

#include "foundation/math/geometry.h"

namespace nightjar::inline Zantric {
namespace {

float ShareOf(int point, int sidesN)
{
    // Five points get the shares 0, 0.25, 0.5, 0.75 and 1. The lower bound of 1 keeps a single
    // point from dividing by zero.
    return static_cast<float>(point) / static_cast<float>(std::max(sidesN - 1, 1));
}

}  // namespace

void GeometryGenerator::GenerateCircleSector(float radius, float angStart, float angEnd, int sidesN)
{
    // The buffers of a running generation are already allocated, so this sizes the next one; the
    // present one grows as needed.
    maxVertices = 3 * sidesN + 1;
    // The centre has to be the mesh's very first vertex, because the fan joins its triangles to
    // index 0.
    AddTriangleFan(Vec3());
    for (int i = 0; i < sidesN; ++i) {
        AddTriangleFan(Helper::AngleVec(Lerp(angStart, angEnd, ShareOf(i, sidesN)), radius));
    }
}

void GeometryGenerator::GenerateRing(float inner, float outer, int sidesN)
{
    AddRingQuads(inner, outer, sidesN, false, [](float share) { return share * 360; });
}

void GeometryGenerator::GenerateRingSector(float inner, float outer, float angStart, float angEnd, int sidesN)
{
    AddRingQuads(inner, outer, sidesN, false, [=](float share) { return Lerp(angStart, angEnd, share); });
}

void GeometryGenerator::GenerateRingSectorUV(float inner, float outer, float angStart, float angEnd, int sidesN)
{
    AddRingQuads(inner, outer, sidesN, true, [=](float share) { return Lerp(angStart, angEnd, share); });
}

void GeometryGenerator::AddRingQuads(float inner, float outer, int sidesN, bool mapped,
                                     const std::function<float(float)>& angleAt)
{
    maxVertices = 4 * sidesN + 1;
    const float uvRadius = mapped ? 0.5f : 0;
    // When mapped, the rim point at angle 0 gets (1, 0.5) and the one at 90 gets (0.5, 1).
    // Otherwise all coordinates are zero.
    const Vec2 uvCenter(uvRadius);
    for (int i = 0; i < sidesN; ++i) {
        const Vec2 from = Helper::AngleVec(angleAt(ShareOf(i - 1, sidesN)));
        const Vec2 to = Helper::AngleVec(angleAt(ShareOf(i, sidesN)));
        AddQuad({from * inner, uvCenter}, {from * outer, uvCenter + from * uvRadius},
                {to * outer, uvCenter + to * uvRadius}, {to * inner, uvCenter});
    }
}

}  // namespace nightjar::inline Zantric
