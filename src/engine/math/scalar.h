#pragma once

#include <limits>
#include <numbers>
#include <type_traits>

namespace nightjar {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp` it allows crossed bounds, as in an index clamped to an empty list: `low` is tested first.
template <class Number>
constexpr Number Clamp(Number value, std::type_identity_t<Number> low, std::type_identity_t<Number> high)
{
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}

constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float from, float to, float share)
{
    return from + (to - from) * share;
}

constexpr float Lerp(float from, float to, float share)
{
    return LerpUnclamped(from, to, Clamp01(share));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// -1 below zero and otherwise 1, also for zero itself.
constexpr float Sign(float value)
{
    return value < 0.0f ? -1.0f : 1.0f;
}

/// Never overshoots.
float MoveTowards(float current, float target, float maxStep);

/// Wraps into 0..length, negative values too.
float Repeat(float value, float length);

/// Runs from 0 to `length` and back, over and over, as `value` grows.
float PingPong(float value, float length);

/// The shortest turn between two angles, in degrees: above -180, up to 180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float share);
float MoveTowardsAngle(float current, float target, float maxStep);

/// Like `Lerp`, but starting and ending gently.
float SmoothStep(float from, float to, float share);

/// One step of a critically damped spring that takes about `smoothTime` seconds to arrive and never overshoots.
/// The caller keeps `velocity` from one step to the next.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = kInfinity);

/// Halves go to the even neighbour.
float Round(float value);

// These four stop at the ends of the integer range, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
int TruncateToInt(float value);

/// Equal but for rounding errors.
bool Approximately(float a, float b);

}  // namespace nightjar
