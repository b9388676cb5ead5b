/*
 * Computes waves, plane rotations, stepwise turning and cone tests, without any state. Angles come
 * in as degrees and become radians only around the trigonometric calls. AngleVec goes from angle
 * to vector and DegreesOf back, and the rotations are built on these two.
 */
#include "foundation/math/geometry.h"

#include "foundation/math/vector_copies.h"

namespace nightjar::inline Zantric::Helper {
namespace {

float DegreesOf(Vec2 vector)
{
    return std::atan2(vector.y, vector.x) * kRadToDeg;
}

}  // namespace

float WaveSin(float time, float average, float amplitude, float frequency)
{
    return average + amplitude * std::sin(frequency * kPi * time);
}

float WaveCos(float time, float average, float amplitude, float frequency)
{
    return average + amplitude * std::cos(frequency * kPi * time);
}

Vec2 AngleVec(float angle, float scale)
{
    return Vec2(std::cos(angle * kDegToRad), std::sin(angle * kDegToRad)) * scale;
}

Vec2 RotateVector(Vec2 vector, float angle)
{
    // The vector and its quarter turn serve as axes, weighted by cosine and sine: (1, 0) turned by
    // 90 gives (0, 1).
    const Vec2 turn = AngleVec(angle);
    return vector * turn.x + Ortho(vector) * turn.y;
}

Vec2 Ortho(Vec2 vector)
{
    return {-vector.y, vector.x};
}

float Cross(Vec2 a, Vec2 b)
{
    // The sign tells the side: (1, 0) with (0, 1) gives 1, and swapping them gives -1.
    return a.x * b.y - a.y * b.x;
}

Quat EulerZ(float angle)
{
    return FromEuler(0, 0, angle);
}

Quat RotateTo(Vec2 vector, float shift)
{
    return EulerZ(DegreesOf(vector) + shift);
}

Quat RotateTo(Vector2z vector, float shift, int factor)
{
    return FromEuler(0, (DegreesOf({vector.x, vector.z}) + shift) * static_cast<float>(factor), 0);
}

void RotToTar(float& angle, float target, float step)
{
    // At most one turn is added or removed, so the caller should keep the angle within a turn of
    // 0..360.
    if (angle < 0) {
        angle += 360;
    } else if (angle > 360) {
        angle -= 360;
    }
    if (target < 0) {
        target += 360;
    }
    const float gap = std::abs(target - angle);
    // Landing on the target within one step keeps the angle from swinging to and fro around it.
    if (gap < step) {
        angle = target;
        return;
    }
    const float direction = angle < target ? 1 : -1;
    // From 350 to 10 the gap is 340, so the direction flips and a step of 5 gives 355, on across
    // 360 instead of back through 180.
    angle += (gap > 180 ? -direction : direction) * step;
}

bool InCone(Vec2 relativePoint, float distance, float angle, Vec2 forward)
{
    return Length(relativePoint) <= distance && Angle(forward, relativePoint) < angle * 0.5f;
}

bool InCone(Vec2 relativePoint, float distance, float angle, Vec3 forward)
{
    // The forward keeps its z here, so leaning out of the x-y plane counts towards the angle.
    return Length(relativePoint) <= distance && Angle(forward, Vec3(relativePoint, 0)) < angle * 0.5f;
}

bool InConeXZ(Vec3 relativePoint, float distance, float angle, Vec3 forward)
{
    return InCone(FrameworkExtensions::ToXZ(relativePoint), distance, angle, FrameworkExtensions::ToXZ(forward));
}

}  // namespace nightjar::inline Zantric::Helper
