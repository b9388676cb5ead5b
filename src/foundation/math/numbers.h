#pragma once

#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace nightjar::inline Zantric::FrameworkExtensions {

/// With crossed bounds `max` wins.
constexpr int Clamp(int value, int min, int max)
{
    return std::min(std::max(value, min), max);
}

/// Towards zero.
inline int Whole(float number)
{
    return TruncateToInt(number);
}

/// Negative for a negative number.
inline float Fraction(float number)
{
    return number - std::trunc(number);
}

/// Both ends count, in either order.
constexpr bool InBetween(float number, float a, float b)
{
    return number >= std::min(a, b) && number <= std::max(a, b);
}

/// Into -179.99..180.01, so that half a turn stays positive through rounding errors.
void To180Deg(float& angle);
/// Into 0..360, both included.
void To360Deg(float& angle);

inline void Lerp(float& number, float target, float step)
{
    number = nightjar::Lerp(number, target, step);
}

inline void Lerp(float& number, float from, float target, float share)
{
    number = nightjar::Lerp(from, target, share);
}

}  // namespace nightjar::inline Zantric::FrameworkExtensions
