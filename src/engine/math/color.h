/*
 * Defines a colour as four floats, with its arithmetic, named constants, conversions and blending.
 * Channels are not kept in range: sums and products may leave 0 to 1, and the blend that clamps
 * limits only its share, not the colours. Opacity is treated like any other channel throughout, so
 * adding or scaling colours changes it too.
 */
#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace nightjar {

/// Hue, saturation and value, each from 0 to 1.
struct Hsv {
    // A share of the full turn: 0 is red, 1/3 green and 2/3 blue.
    float hue = 0.0f;
    float saturation = 0.0f;
    float value = 0.0f;
};

/// Red, green, blue and opacity, normally from 0 to 1. Arithmetic works on all four and does not clamp.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    // Left out, it makes the colour opaque, as in most constants below.
    float a = 1.0f;

    // Only declared here, because Color is still incomplete inside its own body. The values follow
    // the struct.
    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Gray;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;

    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
    {
        // Dividing by 255 rather than 256 makes the highest byte exactly 1.
        const auto share = [](std::uint8_t byte) { return static_cast<float>(byte) / 255.0f; };
        return {share(r), share(g), share(b), share(a)};
    }

    /// Reads "#rgb", "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromHsv(Hsv hsv);

    /// "#rrggbb" when opaque, otherwise "#rrggbbaa".
    std::string ToHex() const;
    Hsv ToHsv() const;
    constexpr Vec3 ToVec3() const { return {r, g, b}; }
    constexpr Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    constexpr Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    constexpr Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    // Channel by channel, as for a tint: White changes nothing and Clear gives all zeros.
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    // Scales opacity as well. To darken a colour and keep its opacity, follow this with WithAlpha.
    constexpr Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    constexpr Color operator/(float divisor) const { return {r / divisor, g / divisor, b / divisor, a / divisor}; }
    constexpr Color& operator+=(Color other) { return *this = *this + other; }
    constexpr Color& operator*=(Color other) { return *this = *this * other; }
    constexpr Color& operator*=(float factor) { return *this = *this * factor; }
    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f};
// Black with no opacity, so a blend from here to White passes through (0.5, 0.5, 0.5, 0.5)
// halfway.
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 1.0f, 0.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f};

// A share outside 0 to 1 carries on past the ends: from 0.2 to 0.6 with a share of 1.5 gives 0.8.
constexpr Color LerpUnclamped(Color from, Color to, float share)
{
    return from + (to - from) * share;
}

constexpr Color Lerp(Color from, Color to, float share)
{
    return LerpUnclamped(from, to, Clamp01(share));
}

}  // namespace nightjar
