#pragma once

#include "foundation/meshes/mesh_generator.h"

namespace nightjar::inline Zantric {

/// A generator of round shapes in its object's x-y plane. Angles are degrees from x towards y, and `sidesN` counts the
/// points on the rim, both ends included.
class GeometryGenerator : public MeshGenerator {
protected:
    void GenerateCircle(float radius, int sidesN) { GenerateCircleSector(radius, 0, 360, sidesN); }
    void GenerateCircleSector(float radius, float angStart, float angEnd, int sidesN);
    void GenerateRing(float inner, float outer, int sidesN);
    void GenerateRingSector(float inner, float outer, float angStart, float angEnd, int sidesN);
    /// The inner edge lies at the texture's centre, and the outer on the circle that just fits into it.
    void GenerateRingSectorUV(float inner, float outer, float angStart, float angEnd, int sidesN);

private:
    /// One quad for each rim point, reaching back to the one before. `angleAt` is given the share of the way round.
    void AddRingQuads(float inner, float outer, int sidesN, bool mapped, const std::function<float(float)>& angleAt);
};

}  // namespace nightjar::inline Zantric
