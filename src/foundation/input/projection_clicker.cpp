/*
 * Turns the first touch into a point on a physics surface every frame, stores it in a shared
 * variable and raises triggers for touches that begin or end. The touch is unprojected at two
 * depths, a ray is cast from one point towards the other, and two coordinates of the hit are kept.
 * The camera is fetched in OnStart, so positions can be asked for only after that.
 */
#include "foundation/input/projection_clicker.h"

#include "engine/physics/physics.h"
#include "foundation/input/input_helper.h"
#include "foundation/math/vector_copies.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(ProjectionClicker);

void ProjectionClicker::Describe(Type<ProjectionClicker>& type)
{
    type.Field("axis", &ProjectionClicker::axis);
    type.Field("planeMask", &ProjectionClicker::planeMask);
    type.Field("distance0", &ProjectionClicker::distance0);
    type.Field("distanceMax", &ProjectionClicker::distanceMax);
    type.Field("onBegan", &ProjectionClicker::onBegan);
    type.Field("onEnded", &ProjectionClicker::onEnded);
    // OnFrame writes through this one without a test, while the two triggers are tested first and
    // may stay unset.
    type.Field("cursorTarget", &ProjectionClicker::cursorTarget).Required();
}

Vec3 ProjectionClicker::GetCursorWorldPos(float distance) const
{
    const List<Touch> touches = InputHelper::GetTouches();
    return touches.empty() ? Vec3() : _camera->ScreenToWorld({touches.front().position, distance});
}

Vec2 ProjectionClicker::GetCursorPos() const
{
    const Vec3 origin = GetCursorWorldPos(distance0);
    const Ray ray(origin, GetCursorWorldPos(distanceMax) - origin);
    const std::optional<RayHit> hit = Physics::CastRay(ray, distanceMax - distance0, planeMask);
    if (!hit) {
        return {};
    }
    // A hit at (3, 1, 7) gives (3, 1) for XY and (3, 7) for the other two.
    return axis == Axis::XY ? Vec2(hit->point) : FrameworkExtensions::ToXZ(hit->point);
}

void ProjectionClicker::OnFrame()
{
    const Vec2 cursor = GetCursorPos();
    // Written on a miss too, as (0, 0), which a reader cannot tell from a hit at that spot.
    cursorTarget->SetValue(cursor);
    for (const Touch& touch : InputHelper::GetTouches()) {
        // The cursor comes from the first touch, so outside Cam_Perpendicular a second finger
        // raises that same point.
        const Vec2 position = axis == Axis::Cam_Perpendicular ? touch.position : cursor;
        if (touch.phase == TouchPhase::Began && onBegan) {
            onBegan->Raise(this, position);
        } else if (touch.phase == TouchPhase::Ended && onEnded) {
            onEnded->Raise(this, position);
        }
    }
}

}  // namespace nightjar::inline Zantric
