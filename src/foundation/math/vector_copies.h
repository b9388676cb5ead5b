/*
 * Returns altered copies of vectors: one coordinate set, shifted or scaled, the length changed, or
 * the vector flattened to two coordinates. Arguments are taken by value, so even the functions
 * that assign to their parameter leave the caller's vector alone, and the result has to be used.
 * The shifting functions build on the setting ones.
 */
#pragma once

#include "foundation/math/vector2z.h"

namespace nightjar::inline Zantric::FrameworkExtensions {

// Copies of a vector with one thing changed. None of these touches its argument.

template <glm::length_t Size>
[[nodiscard]] Vec<Size> SetX(Vec<Size> vector, float x)
{
    vector.x = x;
    return vector;
}

template <glm::length_t Size>
[[nodiscard]] Vec<Size> SetY(Vec<Size> vector, float y)
{
    vector.y = y;
    return vector;
}

// Gives a Vec3 whatever the size put in, so it also lifts a Vec2 into space at depth z.
template <glm::length_t Size>
[[nodiscard]] Vec3 SetZ(Vec<Size> vector, float z)
{
    return {vector.x, vector.y, z};
}

template <glm::length_t Size>
[[nodiscard]] Vec<Size> IncX(Vec<Size> vector, float amount)
{
    return SetX(vector, vector.x + amount);
}

template <glm::length_t Size>
[[nodiscard]] Vec<Size> IncY(Vec<Size> vector, float amount)
{
    return SetY(vector, vector.y + amount);
}

[[nodiscard]] inline Vec3 IncZ(Vec3 vector, float amount)
{
    return WithZ(vector, vector.z + amount);
}

[[nodiscard]] inline Vec3 MultX(Vec3 vector, float factor)
{
    return WithX(vector, vector.x * factor);
}

[[nodiscard]] inline Vec3 MultY(Vec3 vector, float factor)
{
    return WithY(vector, vector.y * factor);
}

[[nodiscard]] inline Vec3 MultZ(Vec3 vector, float factor)
{
    return WithZ(vector, vector.z * factor);
}

[[nodiscard]] inline Vec3 Set(Vec3 vector, Vec2 xy)
{
    return {xy, vector.z};
}

[[nodiscard]] inline Vec3 Set(Vec3 vector, Vector2z xz)
{
    // The pair becomes a Vec3 at height 0 and then gets the old height back: (1, 5, 2) with (7, 9)
    // gives (7, 5, 9).
    return WithY(xz, vector.y);
}

// Nothing of the first argument survives, as all three coordinates are replaced.
[[nodiscard]] inline Vec3 Set(Vec3 /*vector*/, Vec2 xy, float z)
{
    return {xy, z};
}

/// A vector without a direction stays as it is.
template <glm::length_t Size>
[[nodiscard]] Vec<Size> SetLength(Vec<Size> vector, float length)
{
    const float current = Length(vector);
    // The test avoids dividing by a length near zero. (3, 4) set to 10 is scaled by 2 to (6, 8).
    return current > kTinyLength ? vector * (length / current) : vector;
}

template <glm::length_t Size>
[[nodiscard]] Vec<Size> IncLength(Vec<Size> vector, float amount)
{
    // Taking off more than the length turns the vector round: length 2 with -5 asks for -3, which
    // is length 3 the opposite way.
    return SetLength(vector, Length(vector) + amount);
}

[[nodiscard]] inline Vec2 ToVector2(Vector2z vector)
{
    return {vector.x, vector.z};
}

/// Onto the ground plane.
[[nodiscard]] inline Vec2 ToXZ(Vec3 vector)
{
    return {vector.x, vector.z};
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
