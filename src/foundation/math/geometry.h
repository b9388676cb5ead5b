#pragma once

#include "foundation/math/vector2z.h"

namespace nightjar::inline Zantric::Helper {

// Angles are degrees, and in the plane they run from x towards y.

/// A `frequency` of 1 takes two seconds a period.
float WaveSin(float time, float average, float amplitude, float frequency);
float WaveCos(float time, float average, float amplitude, float frequency);

/// The vector of this direction and length.
Vec2 AngleVec(float angle, float scale = 1);
Vec2 RotateVector(Vec2 vector, float angle);
/// A quarter turn.
Vec2 Ortho(Vec2 vector);
float Cross(Vec2 a, Vec2 b);

Quat EulerZ(float angle);
/// About z, by the vector's angle and `shift` more.
Quat RotateTo(Vec2 vector, float shift = 0);
/// About y, by the vector's angle and `shift` more, times `factor`.
Quat RotateTo(Vector2z vector, float shift, int factor);
/// Turns `angle` by `step` towards `target`, the shorter way. It may end just outside 0..360.
void RotToTar(float& angle, float target, float step);

// Whether a point, given from the apex, lies in a cone of this reach and full opening angle. The far rim is inside,
// the sides are not.
bool InCone(Vec2 relativePoint, float distance, float angle, Vec2 forward);
bool InCone(Vec2 relativePoint, float distance, float angle, Vec3 forward);
/// Ignores all heights.
bool InConeXZ(Vec3 relativePoint, float distance, float angle, Vec3 forward);

}  // namespace nightjar::inline Zantric::Helper
