/*
 * Moves a pointer between two poses without end, turning round at each arrival. OnStart works out
 * the speeds once from the distances, and OnFrame applies them in real time.
 */
#include "edition/envelopes/windows/finger_click.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"

namespace nightjar::HongbaoStarter {
namespace {

void Pose(Transform& transform, Vec2 position, Vec2 scale)
{
    // Only x and y are animated; z keeps the value it has.
    transform.SetLocalPosition({position.x, position.y, transform.LocalPosition().z});
    transform.SetLocalScale({scale.x, scale.y, transform.LocalScale().z});
}

}  // namespace

NIGHTJAR_CLASS(FingerClick);

void FingerClick::Describe(Type<FingerClick>& type)
{
    type.Field("fingerPoint", &FingerClick::fingerPoint).Required();
    type.Field("point0", &FingerClick::point0);
    type.Field("scale0", &FingerClick::scale0);
    type.Field("point1", &FingerClick::point1);
    type.Field("scale1", &FingerClick::scale1);
    type.Field("clickSpeed", &FingerClick::clickSpeed);
}

void FingerClick::OnStart()
{
    Pose(*fingerPoint, point0, scale0);
    dirClick = false;
    duration = 0;
    // Points 100 units apart at 0.5 seconds a way give 200 units a second. The scale gets its own
    // speed, so that both changes take the same time.
    deltaDist = Distance(point0, point1) / clickSpeed;
    deltaScale = Distance(scale0, scale1) / clickSpeed;
}

void FingerClick::OnFrame()
{
    const Vec2 point = dirClick ? point0 : point1;
    const Vec2 scale = dirClick ? scale0 : scale1;
    const Vec3 at = fingerPoint->LocalPosition();
    const Vec3 size = fingerPoint->LocalScale();
    const Vec2 moved = MoveTowards(Vec2{at.x, at.y}, point, deltaDist * Time::RealDelta());
    const Vec2 grown = MoveTowards(Vec2{size.x, size.y}, scale, deltaScale * Time::RealDelta());
    // Position alone decides the arrival. Setting the exact pose then removes any rounding left in
    // the scale before the way back begins.
    if (Distance(moved, point) < kArrived) {
        Pose(*fingerPoint, point, scale);
        dirClick = !dirClick;
    } else {
        Pose(*fingerPoint, moved, grown);
    }
}

}  // namespace nightjar::HongbaoStarter
