/*
 * Eases, wraps and rounds single numbers. The angle functions first reduce the difference to the
 * shortest turn with `DeltaAngle`, then treat it as a plain distance. The integer conversions all
 * end in `TruncateToInt`, which alone deals with range and NaN.
 */
#include "engine/math/scalar.h"

#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>

namespace nightjar {

float MoveTowards(float current, float target, float maxStep)
{
    return std::abs(target - current) <= maxStep ? target : current + Sign(target - current) * maxStep;
}

float Repeat(float value, float length)
{
    if (length <= 0.0f) {
        return 0.0f;
    }
    // `floor` makes negatives wrap upwards: -1 with length 5 becomes 4. The clamp catches rounding
    // errors at the ends.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length)
{
    // With length 5, a value of 7 is 2 past the turning point and comes back as 3.
    return length - std::abs(Repeat(value, 2.0f * length) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 becomes 20. Both signs of a half turn are possible
    // here, so -180 is folded into 180.
    const float turn = std::remainder(to - from, 360.0f);
    return turn == -180.0f ? 180.0f : turn;
}

float LerpAngle(float from, float to, float share)
{
    return from + DeltaAngle(from, to) * Clamp01(share);
}

float MoveTowardsAngle(float current, float target, float maxStep)
{
    const float turn = DeltaAngle(current, target);
    return std::abs(turn) <= maxStep ? target : current + Sign(turn) * maxStep;
}

float SmoothStep(float from, float to, float share)
{
    const float t = Clamp01(share);
    return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // Runs the vector spring along x, so both share one solution.
    Vec3 alongX = kRight * velocity;
    const float next = SmoothDamp(kRight * current, kRight * target, alongX, smoothTime, deltaTime, maxSpeed).x;
    velocity = alongX.x;
    return next;
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime, float maxSpeed)
{
    // Aims at the equivalent of `target` nearest to `current`, so the result may leave 0..360.
    return SmoothDamp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime, maxSpeed);
}

float Round(float value)
{
    return std::nearbyint(value);
}

int RoundToInt(float value)
{
    return TruncateToInt(Round(value));
}

int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}

int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

int TruncateToInt(float value)
{
    using Limits = std::numeric_limits<int>;
    // Clamps as double because a float cannot hold the highest int exactly; casting a value out of
    // range would be undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b)
{
    constexpr float kTolerance = 1e-6f;
    // The tolerance grows with numbers above 1. Exact equality comes first because equal
    // infinities differ by NaN.
    return a == b || std::abs(a - b) < kTolerance * std::max({1.0f, std::abs(a), std::abs(b)});
}

}  // namespace nightjar
