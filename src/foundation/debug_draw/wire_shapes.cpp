/*
 * Builds box and sphere outlines from single line segments, sent straight to `DebugLines` with
 * nothing kept between calls.
 */
#include "foundation/debug_draw/wire_shapes.h"

#include "engine/render/debug_lines.h"

namespace nightjar::inline Zantric::WireShapes {
namespace {

constexpr int kRingSides = 24;
constexpr int kCorners = 8;

void DrawRing(Vec3 centre, Vec3 spoke, Vec3 axis, Color color)
{
    // 24 steps of 15 degrees close the ring. `spoke` must be at right angles to `axis`, or the
    // ring shrinks and shifts along it.
    const Quat step = AngleAxis(360.0f / kRingSides, axis);
    for (int side = 0; side < kRingSides; ++side) {
        const Vec3 next = step * spoke;
        DebugLines::Add(centre + spoke, centre + next, color);
        spoke = next;
    }
}

}  // namespace

void DrawBox(Vec3 centre, Vec3 size, Color color, Quat rotation)
{
    // A corner's three bits say which end of each axis it is at.
    const auto corner = [&](int bits) {
        // Bits 5 (binary 101) give (0.5, -0.5, 0.5) times `size`, which is therefore the full
        // extent.
        return centre + rotation * ((Vec3(bits & 1, bits >> 1 & 1, bits >> 2 & 1) - 0.5f) * size);
    };
    for (int bits = 0; bits < kCorners; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Going only from a clear bit to a set one draws each of the 12 edges once.
            if ((bits & axis) == 0) {
                DebugLines::Add(corner(bits), corner(bits | axis), color);
            }
        }
    }
}

void DrawSphere(Vec3 centre, float radius, Color color)
{
    DrawRing(centre, kRight * radius, kUp, color);
    DrawRing(centre, kUp * radius, kForward, color);
    DrawRing(centre, kForward * radius, kRight, color);
}

}  // namespace nightjar::inline Zantric::WireShapes
