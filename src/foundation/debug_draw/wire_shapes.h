#pragma once

#include "engine/math/color.h"
#include "engine/math/rotation.h"

/// Outlines that help in laying out a level. They are `DebugLines`, and show for one frame.
namespace nightjar::inline Zantric::WireShapes {

void DrawBox(Vec3 centre, Vec3 size, Color color, Quat rotation = {});
/// As three rings.
void DrawSphere(Vec3 centre, float radius, Color color);

}  // namespace nightjar::inline Zantric::WireShapes
