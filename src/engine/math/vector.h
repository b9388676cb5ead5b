#pragma once

#include "engine/math/scalar.h"

#include <glm/glm.hpp>

namespace nightjar {

// Left-handed: x right, y up, z forward. A default-constructed vector is zero, a matrix the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};

/// A vector shorter than this has no direction.
inline constexpr float kTinyLength = 1e-5f;

template <glm::length_t Size>
using Vec = glm::vec<Size, float>;

template <glm::length_t Size>
float Dot(Vec<Size> a, Vec<Size> b)
{
    return glm::dot(a, b);
}

template <glm::length_t Size>
float LengthSquared(Vec<Size> vector)
{
    return Dot(vector, vector);
}

template <glm::length_t Size>
float Length(Vec<Size> vector)
{
    return glm::length(vector);
}

template <glm::length_t Size>
float Distance(Vec<Size> a, Vec<Size> b)
{
    return Length(b - a);
}

/// Of length 1, or zero for a vector that has no direction.
template <glm::length_t Size>
Vec<Size> Normalized(Vec<Size> vector)
{
    const float length = Length(vector);
    return length > kTinyLength ? vector / length : Vec<Size>();
}

template <glm::length_t Size>
Vec<Size> ClampLength(Vec<Size> vector, float maxLength)
{
    const float length = Length(vector);
    return length > maxLength && length > 0.0f ? vector * (maxLength / length) : vector;
}

template <glm::length_t Size>
Vec<Size> LerpUnclamped(Vec<Size> from, Vec<Size> to, float share)
{
    return from + (to - from) * share;
}

template <glm::length_t Size>
Vec<Size> Lerp(Vec<Size> from, Vec<Size> to, float share)
{
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Never overshoots, and arrives exactly.
template <glm::length_t Size>
Vec<Size> MoveTowards(Vec<Size> current, Vec<Size> target, float maxStep)
{
    const float distance = Distance(current, target);
    return distance <= maxStep || distance == 0.0f ? target : LerpUnclamped(current, target, maxStep / distance);
}

/// Closer together than `kTinyLength`. The `==` of vectors is exact.
template <glm::length_t Size>
bool Approximately(Vec<Size> a, Vec<Size> b)
{
    return LengthSquared(b - a) < kTinyLength * kTinyLength;
}

inline Vec3 Cross(Vec3 a, Vec3 b)
{
    return glm::cross(a, b);
}

inline Vec3 WithX(Vec3 vector, float x)
{
    return {x, vector.y, vector.z};
}

inline Vec3 WithY(Vec3 vector, float y)
{
    return {vector.x, y, vector.z};
}

inline Vec3 WithZ(Vec3 vector, float z)
{
    return {vector.x, vector.y, z};
}

/// Some unit vector at a right angle to `direction`: the one nearest to up, where there is such a one.
Vec3 Perpendicular(Vec3 direction);

/// Degrees from 0 to 180; 0 when either has no direction.
float Angle(Vec3 from, Vec3 to);
float Angle(Vec2 from, Vec2 to);

/// `Angle`, positive when the turn is clockwise as seen from the tip of `axis`: from forward to right about up is 90.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Positive from x towards y.
float SignedAngle(Vec2 from, Vec2 to);

Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);

/// `normal` must be of length 1.
Vec3 Reflect(Vec3 direction, Vec3 normal);

/// Turns by at most `maxDegrees`, and changes the length by at most `maxLengthChange`.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxDegrees, float maxLengthChange = 0.0f);

/// Blends direction and length apart, so that the tip runs along an arc.
Vec3 Slerp(Vec3 from, Vec3 to, float share);

/// See the `SmoothDamp` of numbers.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

/// For affine matrices: there is no perspective divide.
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point)
{
    return {matrix * Vec4(point, 1.0f)};
}

/// Turns and scales, but does not move.
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector)
{
    return {matrix * Vec4(vector, 0.0f)};
}

}  // namespace nightjar
