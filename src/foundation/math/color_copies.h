#pragma once

#include "engine/math/color.h"

namespace nightjar::inline Zantric::FrameworkExtensions {

[[nodiscard]] constexpr Color SetAlpha(Color color, float alpha)
{
    return color.WithAlpha(alpha);
}

/// The negative, as opaque as the original.
[[nodiscard]] constexpr Color Reverse(Color color)
{
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

/// "RRGGBBAA", each channel truncated.
std::string ToHex(Color color);
std::string ByteToHexString(std::uint8_t byte);

}  // namespace nightjar::inline Zantric::FrameworkExtensions
