/*
 * Draws progress as a ring sector, comparing the value after each frame with the one last built
 * and rebuilding the mesh through `ConstructMesh`.
 */
#include "foundation/meshes/progress_bar_mesh.h"

namespace nightjar::inline Zantric {
namespace {

constexpr float kLeastVisibleChange = 0.005f;
constexpr int kSides = 64;

}  // namespace

NIGHTJAR_CLASS(ProgressBarMesh);

void ProgressBarMesh::Describe(Type<ProgressBarMesh>& type)
{
    type.Field("R0", &ProgressBarMesh::R0);
    type.Field("R1", &ProgressBarMesh::R1);
    type.Field("value", &ProgressBarMesh::value);
}

void ProgressBarMesh::OnAfterFrame()
{
    // Measured from the last rebuild, so slow changes add up: steps of 0.002 from 0 rebuild at the
    // third, 0.006.
    if (std::abs(value - valueOld) > kLeastVisibleChange) {
        valueOld = value;
        GenerateMesh(true);
    }
}

void ProgressBarMesh::ConstructMesh()
{
    GenerateRingSectorUV(R0, R1, value * -360, 0, kSides);
}

}  // namespace nightjar::inline Zantric
