/*
 * Finds where the corners of the main camera's view meet a plane, and lays four child objects
 * along the edges between those points. All of it happens on waking, so the camera and the plane's
 * collider must be in place by then.
 */
#include "foundation/meshes/set_borders.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "foundation/logging/inspection.h"
#include "foundation/math/geometry.h"

namespace nightjar::inline Zantric {
namespace {

constexpr int kEdges = 4;
constexpr float kNearDepth = 1;
constexpr float kFarDepth = 100;
constexpr float kLean = 30;  // degrees

}  // namespace

NIGHTJAR_CLASS(SetBorders);

void SetBorders::Describe(Type<SetBorders>& type)
{
    type.Field("planeMask", &SetBorders::planeMask);
    type.Rule(&SetBorders::Check);
}

void SetBorders::Check(Complaints& complaints) const
{
    // `OnWake` asks for children 0 to 3 by index.
    if (GetTransform().ChildCount() != kEdges) {
        complaints.emplace_back("it needs exactly four children");
    }
}

void SetBorders::OnWake()
{
    const std::array<Vec3, kEdges> corners{CornerOnPlane({0, 0}), CornerOnPlane({1, 0}), CornerOnPlane({1, 1}),
                                           CornerOnPlane({0, 1})};
    for (int i = 0; i < kEdges; ++i) {
        const Vec3 from = corners.at(i);
        // The remainder closes the loop: edge 3 runs from corner 3 back to corner 0.
        const Vec3 to = corners.at((i + 1) % kEdges);
        Transform& border = GetTransform().Child(i);
        border.SetPose((from + to) * 0.5f, Helper::RotateTo(Vec2(to - from)));
        border.Rotate({kLean, 0, 0});
        // An edge 10 long gets an x scale of 20, whatever scale the child had before; y and z are
        // kept.
        border.SetLocalScale(WithX(border.LocalScale(), 2 * Distance(from, to)));
        // The shift is half a unit down in the border's own space, so it has to come after the
        // pose, the lean and the scale.
        border.SetPosition(border.PointToWorld(kDown * 0.5f));
    }
}

Vec3 SetBorders::CornerOnPlane(Vec2 viewport) const
{
    const Camera& camera = *Camera::Main();
    const Vec3 start = camera.ViewportToWorld({viewport, kNearDepth});
    const Vec3 end = camera.ViewportToWorld({viewport, kFarDepth});
    const Vec3 corner =
        Physics::CastRay({start, end - start}, Distance(start, end), planeMask).value_or(RayHit()).point;

    DebugLines::Add(start, end, Color::Cyan, 1);
    Helper::DrawPointZ(corner, Color::Red, 2);
    return corner;
}

}  // namespace nightjar::inline Zantric
