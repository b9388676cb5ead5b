/*
 * Checks and stores the pixels written to a texture. With `settings.kept` they go into one full
 * copy, beside the span of rows that changed; otherwise each write is queued as a patch of its
 * own. Reset() drops both and marks all rows as changed.
 */
#include "engine/render/texture.h"

#include "engine/content/type.h"

#include <algorithm>

namespace nightjar {

NIGHTJAR_CLASS(Texture);
NIGHTJAR_CLASS(RenderTexture);

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes)
{
    const std::size_t depth = BytesPerPixel();
    const bool inside = x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= Width() && y + height <= Height();
    if (!inside || bytes.size() != depth * width * height) {
        throw Fault("the pixels do not fit the texture");
    }
    if (!settings.kept) {
        written.push_back({x, y, width, height, {bytes.begin(), bytes.end()}});
        return;
    }
    pixels.resize(depth * Width() * Height());
    for (int row = 0; row < height; ++row) {
        std::ranges::copy(bytes.subspan(depth * width * row, depth * width),
                          pixels.data() + depth * ((y + row) * Width() + x));
    }
    // With no rows pending, the old start means nothing and must not win the minimum. Otherwise
    // the span grows over the gap: rows 2 to 5 and then 8 to 10 give 2 to 10.
    const bool clean = changed.first == changed.end;
    changed = {clean ? y : std::min(changed.first, y), std::max(changed.end, y + height)};
}

void Texture::Write(int x, int y, int width, int height, std::span<const PackedColor> colors)
{
    Write(x, y, width, height, {reinterpret_cast<const std::uint8_t*>(colors.data()), colors.size_bytes()});
}

void Texture::Reset(const TextureSettings& newSettings)
{
    settings = newSettings;
    pixels.clear();
    written.clear();
    changed = {0, Height()};
}

Color Texture::Pixel(int x, int y) const
{
    // A texture that is not kept has no pixels here and reads as clear, as does a point outside.
    if (pixels.empty() || x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return Color::Clear;
    }
    const std::uint8_t* pixel = &pixels[static_cast<std::size_t>(y * Width() + x) * BytesPerPixel()];
    // In the other format the pixel's first byte is the alpha of plain white.
    return settings.format == PixelFormat::Rgba ? Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3])
                                                : Color::FromBytes(255, 255, 255, pixel[0]);
}

Texture::Rows Texture::TakeChangedRows()
{
    return std::exchange(changed, {});
}

void RenderTexture::Describe(Type<RenderTexture>& type)
{
    type.Field("size", &RenderTexture::size);
}

void RenderTexture::OnLoad()
{
    // Sides are rounded and at least 1: 0.3 becomes 1.
    Reset({.width = std::max(RoundToInt(size.x), 1), .height = std::max(RoundToInt(size.y), 1)});
}

}  // namespace nightjar
