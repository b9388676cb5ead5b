/*
 * Converts colours to and from hex text and HSV. Hex passes through whole bytes, so a round trip
 * may shift a channel slightly, while HSV stays in floats and drops opacity.
 */
#include "engine/math/color.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace nightjar {

namespace {

int ToByte(float channel)
{
    return RoundToInt(Clamp01(channel) * 255.0f);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (!text.starts_with('#')) {
        return std::nullopt;
    }
    text.remove_prefix(1);
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): the end is given, no terminator is looked for
    if (std::from_chars(text.data(), end, bits, 16).ptr != end) {
        return std::nullopt;
    }
    const auto byte = [bits](int index) { return static_cast<std::uint8_t>(bits >> (8 * index)); };
    // Repeats the digit, so "a" becomes 0xaa.
    const auto digit = [bits](int index) { return static_cast<std::uint8_t>(((bits >> (4 * index)) & 0xf) * 0x11); };
    switch (text.size()) {
    case 3:
        return FromBytes(digit(2), digit(1), digit(0));
    case 6:
        return FromBytes(byte(2), byte(1), byte(0));
    case 8:
        return FromBytes(byte(3), byte(2), byte(1), byte(0));
    default:
        return std::nullopt;
    }
}

Color Color::FromHsv(Hsv hsv)
{
    const auto channel = [hsv](float ownHue) {
        // A channel is full within 60 degrees of its own hue and lowest from 120 degrees on. Hue
        // 30 degrees at full saturation and value gives (1, 0.5, 0).
        const float sixthsAway = std::abs(DeltaAngle(hsv.hue * 360.0f, ownHue)) / 60.0f;
        return hsv.value * (1.0f - hsv.saturation * Clamp01(sixthsAway - 1.0f));
    };
    return {channel(0.0f), channel(120.0f), channel(240.0f)};
}

std::string Color::ToHex() const
{
    const std::string opaque = fmt::format("#{:02x}{:02x}{:02x}", ToByte(r), ToByte(g), ToByte(b));
    return ToByte(a) == 255 ? opaque : fmt::format("{}{:02x}", opaque, ToByte(a));
}

Hsv Color::ToHsv() const
{
    const auto [low, high] = std::minmax({r, g, b});
    const float spread = high - low;
    // Greys and black have no hue, and dividing below would be by zero.
    if (spread == 0.0f || high == 0.0f) {
        return {.value = high};
    }
    float sixths = 4.0f + (r - g) / spread;
    if (high == r) {
        sixths = (g - b) / spread;
    } else if (high == g) {
        sixths = 2.0f + (b - r) / spread;
    }
    // Hues between magenta and red come out negative: (1, 0, 0.5) gives -0.5 sixths, which wraps
    // to about 0.917.
    return {Repeat(sixths / 6.0f, 1.0f), spread / high, high};
}

}  // namespace nightjar
