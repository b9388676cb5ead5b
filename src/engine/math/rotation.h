#pragma once

#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace nightjar {

/// A rotation; none when default-constructed. `a * b` turns by `b` first, and `rotation * vector` turns a vector.
/// All angles are degrees, clockwise as seen from the tip of the axis.
using Quat = glm::quat;

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Quat FromEuler(float x, float y, float z);

/// Each angle from 0 up to but not including 360; one that is zero but for rounding errors reads as 0.
Vec3 ToEuler(Quat rotation);

/// No rotation for a zero axis.
Quat AngleAxis(float degrees, Vec3 axis);

/// Points +z along `forward`, with +y as near to `up` as can be. No rotation for a zero `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

/// The shortest turn from one direction to another.
Quat FromToRotation(Vec3 from, Vec3 to);

Quat Inverse(Quat rotation);
Quat Normalized(Quat rotation);

/// The size of the shortest turn between the two, from 0 to 180.
float Angle(Quat from, Quat to);

// All of these go the shortest way. `Lerp` is the cheapest, but its speed is not quite even.
Quat Slerp(Quat from, Quat to, float share);
Quat SlerpUnclamped(Quat from, Quat to, float share);
Quat Lerp(Quat from, Quat to, float share);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace nightjar
