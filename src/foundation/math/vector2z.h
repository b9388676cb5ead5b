/*
 * Defines a value type of two floats for points and directions in the x-z plane, with arithmetic,
 * products, interpolation and a codec. It turns into a Vec3 implicitly, so it can be passed where
 * a 3D point is wanted, but is made from a Vec2 or Vec3 only explicitly. The arithmetic operators
 * return new values, while Normalize changes the object itself.
 */
#pragma once

#include "engine/content/codec.h"

#include <string>

namespace nightjar::inline Zantric {

/// A vector in the ground plane. It is made from a point by dropping the height, and turns back into one at height 0.
struct Vector2z {
    float x = 0;
    float z = 0;

    // Only const here, because the class is still incomplete at this point; the constexpr
    // definitions follow it.
    static const Vector2z zero;
    static const Vector2z one;
    // Along +z, not height: as a Vec3 it is (0, 0, 1).
    static const Vector2z up;
    static const Vector2z down;
    static const Vector2z left;
    static const Vector2z right;
    static const Vector2z positiveInfinity;
    static const Vector2z negativeInfinity;

    constexpr Vector2z() = default;
    constexpr Vector2z(float x, float z) : x(x), z(z) {}
    // The second coordinate becomes z: Vec2(3, 7) gives x 3 and z 7.
    explicit Vector2z(Vec2 vector) : x(vector.x), z(vector.y) {}
    explicit Vector2z(Vec3 vector) : x(vector.x), z(vector.z) {}

    Vec3 ToVec3() const { return {x, 0, z}; }
    operator Vec3() const { return ToVec3(); }

    constexpr float sqrMagnitude() const { return Dot(*this, *this); }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unlike the engine's vectors, zero gives not-a-number: test the length first.
    Vector2z normalized() const { return *this / magnitude(); }
    void Normalize() { *this = normalized(); }

    /// `share` is not clamped.
    static constexpr Vector2z Lerp(Vector2z a, Vector2z b, float share) { return b * share + a * (1 - share); }
    static constexpr float Dot(Vector2z a, Vector2z b) { return a.x * b.x + a.z * b.z; }
    // Positive when b is turned from a in the sense from x to z: right with up gives 1. This is
    // the y of the 3D cross product with its sign reversed.
    static constexpr float Cross(Vector2z a, Vector2z b) { return a.x * b.z - a.z * b.x; }

    /// "(1.0, -3.0)"
    std::string ToString(int decimals = 1) const;

    constexpr Vector2z operator-() const { return {-x, -z}; }
    constexpr Vector2z operator+(Vector2z other) const { return {x + other.x, z + other.z}; }
    constexpr Vector2z operator-(Vector2z other) const { return {x - other.x, z - other.z}; }
    // By component, not a dot product: (2, 3) * (4, 5) is (8, 15), while Dot gives 23.
    constexpr Vector2z operator*(Vector2z other) const { return {x * other.x, z * other.z}; }
    constexpr Vector2z operator/(Vector2z other) const { return {x / other.x, z / other.z}; }
    constexpr Vector2z operator*(float factor) const { return {x * factor, z * factor}; }
    // A zero divisor is not caught, and gives infinities or not-a-number.
    constexpr Vector2z operator/(float divisor) const { return {x / divisor, z / divisor}; }
    friend constexpr Vector2z operator*(float factor, Vector2z vector) { return vector * factor; }
    // Exact, without a tolerance, so results that differ by rounding are unequal.
    constexpr bool operator==(const Vector2z&) const = default;
};

inline constexpr Vector2z Vector2z::zero{0, 0};
inline constexpr Vector2z Vector2z::one{1, 1};
inline constexpr Vector2z Vector2z::up{0, 1};
inline constexpr Vector2z Vector2z::down{0, -1};
inline constexpr Vector2z Vector2z::left{-1, 0};
inline constexpr Vector2z Vector2z::right{1, 0};
inline constexpr Vector2z Vector2z::positiveInfinity{kInfinity, kInfinity};
inline constexpr Vector2z Vector2z::negativeInfinity{-kInfinity, -kInfinity};

}  // namespace nightjar::inline Zantric

namespace nightjar {

NIGHTJAR_DECLARE_CODEC(Vector2z);  // [x, z]

}  // namespace nightjar
