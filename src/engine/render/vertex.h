#pragma once

#include "engine/math/color.h"

#include <array>
#include <cstdint>

namespace nightjar {

/// A share from 0 to 1 as a byte.
constexpr std::uint8_t ToByte(float share)
{
    return static_cast<std::uint8_t>(Clamp01(share) * 255.0f + 0.5f);
}

/// A colour in four bytes, as vertices and pixels hold it.
struct PackedColor {
    constexpr PackedColor() = default;
    constexpr PackedColor(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a))
    {}

    constexpr Color Unpacked() const { return Color::FromBytes(r, g, b, a); }
    bool operator==(const PackedColor&) const = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

/// How a lit surface takes the light, each from 0 to 255.
struct Finish {
    std::uint8_t glow = 0;       ///< at 255 it shows its own colour whatever the light
    std::uint8_t gloss = 0;      ///< the strength of its highlight
    std::uint8_t outline = 255;  ///< its share of the material's outline width
    std::uint8_t spare = 0;

    bool operator==(const Finish&) const = default;
};

/// The bones that move a vertex, by their places in `MeshData::bones`.
struct BoneWeights {
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::uint8_t secondShare = 0;  ///< of 255; the first bone has the rest
};

/// The one vertex that everything is drawn with. A shader that is not lit may give `normal`, `finish` and `accent`
/// meanings of its own.
struct Vertex {
    Vec3 position{};
    Vec3 normal = kUp;
    Vec2 uv{};
    PackedColor color{};
    PackedColor accent{};  ///< a second colour, such as that of a letter's outline
    Finish finish{};
    BoneWeights bones{};
};

using VertexIndex = std::uint32_t;

/// The two triangles of a quad whose corners run clockwise.
inline constexpr std::array<VertexIndex, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

}  // namespace nightjar
