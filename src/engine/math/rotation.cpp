/*
 * Builds, compares and blends unit quaternions, with degrees at the interface and radians inside.
 * Directions become rotations through `FromToRotation` and `AngleAxis`, and `LookRotation` falls
 * back on these when its axes collapse. The blends end in `Normalized`, since `Inverse` and
 * `Angle` rely on unit length.
 */
#include "engine/math/rotation.h"

#include <cmath>

namespace nightjar {

namespace {

// Lifts the negative half of `atan2` results by 360, so -90 reads 270. Without the tolerance a
// tiny negative angle would read as almost 360.
float ToFullCircle(double radians)
{
    constexpr double kRoundingError = 1e-4;  // degrees
    const double degrees = glm::degrees(radians);
    if (std::abs(degrees) < kRoundingError) {
        return 0.0f;
    }
    return static_cast<float>(degrees < 0.0 ? degrees + 360.0 : degrees);
}

}  // namespace

Quat FromEuler(Vec3 degrees)
{
    const Vec3 radians = degrees * kDegToRad;
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Quat FromEuler(float x, float y, float z)
{
    return FromEuler(Vec3(x, y, z));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3& right = axes[0];
    const glm::dvec3& up = axes[1];
    const glm::dvec3& forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so pitch stays within 90 degrees of the horizon: 0 to 90 looking
    // down, 270 to 360 looking up.
    const float pitch = ToFullCircle(std::atan2(-forward.y, level));

    // Looking straight up or down, y and z turn about the same axis: y gets it all.
    if (level < kTinyLength) {
        return {pitch, ToFullCircle(std::atan2(-right.z, right.x)), 0.0f};
    }
    return {pitch, ToFullCircle(std::atan2(forward.x, forward.z)), ToFullCircle(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat() : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    // Zero when `forward` or `up` has no direction or the two are parallel, which leaves the roll
    // undecided.
    const Vec3 x = Normalized(Cross(Normalized(up), z));
    if (x == Vec3()) {
        return FromToRotation(kForward, z);
    }
    return Normalized(glm::quat_cast(Mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Opposite directions have no cross product to turn about, so any perpendicular axis serves
    // for the half turn.
    return AngleAxis(Angle(from, to), axis == Vec3() ? Perpendicular(from) : axis);
}

Quat Inverse(Quat rotation)
{
    // The conjugate is the inverse only at unit length.
    return glm::conjugate(rotation);
}

Quat Normalized(Quat rotation)
{
    return glm::normalize(rotation);
}

float Angle(Quat from, Quat to)
{
    const Quat turn = Inverse(from) * to;
    // A quaternion and its negative are the same rotation; the absolute `w` picks the shorter
    // turn.
    return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quat Slerp(Quat from, Quat to, float share)
{
    return SlerpUnclamped(from, to, Clamp01(share));
}

Quat SlerpUnclamped(Quat from, Quat to, float share)
{
    return Normalized(glm::slerp(from, to, share));
}

Quat Lerp(Quat from, Quat to, float share)
{
    const float t = Clamp01(share);
    // Flipping `to` when the dot product is negative keeps the blend on the short way round.
    return Normalized(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees)
{
    const float angle = Angle(current, target);
    // The test for zero guards the division when `maxDegrees` is negative.
    return angle <= maxDegrees || angle == 0.0f ? target : SlerpUnclamped(current, target, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale)
{
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0.0f), Vec4(axes[1] * scale.y, 0.0f), Vec4(axes[2] * scale.z, 0.0f),
            Vec4(position, 1.0f)};
}

}  // namespace nightjar
