/*
 * Measures, projects, turns and eases vectors. Turning works on directions and lengths apart:
 * `Angle` measures the arc, `TurnedTowards` walks along it, and the length is blended on its own.
 * Where a vector is too short to have a direction, these functions fall back on straight-line
 * movement. The 2D versions borrow the 3D ones with z at zero.
 */
#include "engine/math/vector.h"

#include "engine/math/rotation.h"

#include <algorithm>
#include <cmath>

namespace nightjar {

namespace {

bool HasDirection(Vec3 vector)
{
    return Length(vector) > kTinyLength;
}

/// The unit direction that lies `degrees` from one vector on the shortest arc to another.
Vec3 TurnedTowards(Vec3 from, Vec3 to, float degrees)
{
    const Vec3 start = Normalized(from);
    const Vec3 axis = Cross(start, Normalized(to));
    // Parallel vectors have no cross product to turn about; for opposite ones any perpendicular
    // axis starts a valid arc.
    return AngleAxis(degrees, HasDirection(axis) ? axis : Perpendicular(start)) * start;
}

}  // namespace

Vec3 Perpendicular(Vec3 direction)
{
    const Vec3 unit = Normalized(direction);
    // Close to vertical, almost nothing of up would be left on the plane, so right is projected
    // instead.
    return Normalized(ProjectOnPlane(std::abs(unit.y) < 0.999f ? kUp : kRight, unit));
}

// Capped at 180 because the conversion from radians may round to slightly more.
float Angle(Vec3 from, Vec3 to)
{
    if (!HasDirection(from) || !HasDirection(to)) {
        return 0.0f;
    }
    // The arc cosine of the dot product would lose small angles.
    return std::min(std::atan2(Length(Cross(from, to)), Dot(from, to)) * kRadToDeg, 180.0f);
}

float Angle(Vec2 from, Vec2 to)
{
    return Angle(Vec3(from, 0.0f), Vec3(to, 0.0f));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis)
{
    // `Sign` counts zero as positive, so an exact half turn is 180 and not -180.
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

float SignedAngle(Vec2 from, Vec2 to)
{
    return SignedAngle(Vec3(from, 0.0f), Vec3(to, 0.0f), kForward);
}

Vec3 Project(Vec3 vector, Vec3 onto)
{
    // A zero `onto` projects to zero, so `ProjectOnPlane` then returns its vector unchanged.
    const Vec3 unit = Normalized(onto);
    return unit * Dot(vector, unit);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal)
{
    return vector - Project(vector, normal);
}

Vec3 Reflect(Vec3 direction, Vec3 normal)
{
    return glm::reflect(direction, normal);
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange)
{
    if (!HasDirection(current) || !HasDirection(target)) {
        return MoveTowards(current, target, maxLengthChange);
    }
    const float length = MoveTowards(Length(current), Length(target), maxLengthChange);
    // Tested first, as a full step of `maxDegrees` would turn past a nearer target.
    const bool arrives = Angle(current, target) <= maxDegrees;
    return (arrives ? Normalized(target) : TurnedTowards(current, target, maxDegrees)) * length;
}

Vec3 Slerp(Vec3 from, Vec3 to, float share)
{
    if (!HasDirection(from) || !HasDirection(to)) {
        return Lerp(from, to, share);
    }
    // Halfway from (1, 0, 0) to (0, 3, 0) is 45 degrees round, at length 2.
    return TurnedTowards(from, to, Angle(from, to) * Clamp01(share)) * Lerp(Length(from), Length(to), share);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // No time has passed, so `velocity` is kept for the next step.
    if (deltaTime <= 0.0f) {
        return current;
    }
    constexpr float kShortestTime = 1e-4f;
    // Keeps `rate` finite when `smoothTime` is zero.
    const float time = std::max(smoothTime, kShortestTime);
    const float rate = 2.0f / time;

    // The spring's exact solution, so that the result does not depend on the frame rate.
    const Vec3 offset = ClampLength(current - target, maxSpeed * time);
    // In the spring's solution the offset follows (offset + drift) * decay, where drift grows with
    // time.
    const Vec3 drift = (velocity + offset * rate) * deltaTime;
    const float decay = std::exp(-rate * deltaTime);
    const Vec3 next = current - offset + (offset + drift) * decay;
    // The derivative of that solution, taken with the velocity from before the step.
    velocity = (velocity - drift * rate) * decay;

    // True when `next` lies beyond the target as seen from `current`. Stopping dead there keeps
    // the leftover speed from carrying the next step away.
    const bool overshot = Dot(target - current, next - target) > 0.0f;
    if (overshot) {
        velocity = Vec3();
        return target;
    }
    return next;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    Vec3 inPlane(velocity, 0.0f);
    const Vec3 next = SmoothDamp(Vec3(current, 0.0f), Vec3(target, 0.0f), inPlane, smoothTime, deltaTime, maxSpeed);
    velocity = Vec2(inPlane);
    return {next};
}

}  // namespace nightjar
