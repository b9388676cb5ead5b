#pragma once

#include "foundation/meshes/geometry_generator.h"
#include "foundation/variables/references.h"

namespace nightjar::inline Zantric {

/// A ring that fills as `value` goes from 0 to 1. It is rebuilt only for a change that can be seen.
class ProgressBarMesh : public GeometryGenerator {
public:
    static void Describe(Type<ProgressBarMesh>& type);

    float R0 = 0;  // the inner radius
    float R1 = 1;  // the outer
    FloatReference value;

private:
    void OnAfterFrame() override;
    void ConstructMesh() override;

    float valueOld = 0;
};

}  // namespace nightjar::inline Zantric
