/*
 * Ages one debug shape and turns it into coloured line segments for the current frame. `Update`
 * checks that the shape still holds before any drawing, so the drawing methods can follow their
 * transforms without testing them again.
 */
#include "foundation/debug_draw/debug_object.h"

#include "engine/render/debug_lines.h"

namespace nightjar::inline Zantric {

void DebugObject::Create(DType dtype, float existTime)
{
    type = dtype;
    timeLeft = existTime;
}

bool DebugObject::Update(float delta)
{
    // Tested before the time is taken off, so a lifetime just under a frame still shows once: with
    // frames of 0.02, 0.019 is drawn, falls to -0.001 and ends on the next call.
    if (timeLeft < 0 || (localFrom && !from) || (localTo && !to)) {
        return false;
    }
    timeLeft -= delta;
    // Time has already run down by here, so hidden shapes expire too.
    if (!DebugLines::AreShown()) {
        return true;
    }
    switch (type) {
    case DType::Point:
        DrawPoint();
        break;
    case DType::Line:
        DrawLine();
        break;
    case DType::Arrow:
        DrawArrow();
        break;
    case DType::Direction:
        DrawDirection();
        break;
    }
    return true;
}

void DebugObject::DrawPoint() const
{
    // Joining each of these to every other gives an octahedron with its three axes.
    constexpr std::array kTips{kRight, kLeft, kUp, kDown, kForward, kBack};
    const Vec3 center = Start();
    for (std::size_t a = 0; a < kTips.size(); ++a) {
        // Starting after `a` takes each pair once: 15 segments, of which 12 are edges and 3 are
        // axes.
        for (std::size_t b = a + 1; b < kTips.size(); ++b) {
            DebugLines::Add(center + kTips[a] * DebugStyle::pointSize, center + kTips[b] * DebugStyle::pointSize,
                            color);
        }
    }
}

void DebugObject::DrawLine() const
{
    DebugLines::Add(Start(), End(), color);
}

void DebugObject::DrawArrow() const
{
    DrawShaftAndHead(Start(), End(), DebugStyle::arrowLength, DebugStyle::arrowCavity);
}

void DebugObject::DrawDirection() const
{
    const Vec3 start = Start();
    const Vec3 direction = localTo ? to->DirectionToWorld(toPos) : toPos;
    DrawShaftAndHead(start, start + direction * DebugStyle::directionLength, DebugStyle::directionArrowLength,
                     DebugStyle::directionArrowCavity);
}

void DebugObject::DrawShaftAndHead(Vec3 start, Vec3 tip, float headLength, float cavity) const
{
    DebugLines::Add(start, tip, color);

    const Vec3 along = Normalized(tip - start);
    const Quat facing = LookRotation(along);
    // Both the tip and the inner point are joined to the same four corners. With a length of 1 and
    // a cavity of 0.8, the inner point lies 0.2 ahead of the corners, which gives the head its
    // hollow back.
    for (const Vec3& apex : {tip, tip - along * cavity}) {
        for (const Vec3& side : {kUp, kRight, kDown, kLeft}) {
            DebugLines::Add(apex, tip - along * headLength + facing * side * DebugStyle::arrowHeight, color);
        }
    }
}

}  // namespace nightjar::inline Zantric
