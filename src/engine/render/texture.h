#pragma once

#include "engine/content/asset.h"
#include "engine/render/vertex.h"

#include <span>
#include <utility>
#include <vector>

namespace nightjar {

enum class PixelFormat {
    Rgba,   ///< four bytes, the colour not multiplied by the opacity
    Alpha,  ///< one byte, which shaders read as white of that opacity
};

struct TextureSettings {
    int width = 1;
    int height = 1;
    PixelFormat format = PixelFormat::Rgba;
    bool repeats = false;
    bool mipmaps = false;  ///< for a picture that is also shown at under half its size
    /// Off for a picture that is only ever written into, such as an atlas: what is written goes to the graphics card
    /// and is let go. A mipmapped one must then be written in whole squares of eight by eight texels.
    bool kept = true;

    bool operator==(const TextureSettings&) const = default;
};

/// A picture for shaders to read, at first clear all over. Row 0 and uv (0, 0) are at the bottom left. The rows that
/// have changed reach the graphics card when it is next drawn.
class Texture : public Asset {
public:
    struct Rows {
        int first = 0;
        int end = 0;
    };
    /// A rectangle written into a picture that is not kept.
    struct Written {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> bytes;
    };

    Texture() = default;
    explicit Texture(const TextureSettings& settings) : settings(settings) {}

    const TextureSettings& Settings() const { return settings; }
    int Width() const { return settings.width; }
    int Height() const { return settings.height; }
    Vec2 Size() const { return Vec2(Width(), Height()); }
    int BytesPerPixel() const { return settings.format == PixelFormat::Rgba ? 4 : 1; }

    /// Fills a rectangle from tightly packed rows in the texture's format, the bottom one first.
    void Write(int x, int y, int width, int height, std::span<const std::uint8_t> bytes);
    void Write(int x, int y, int width, int height, std::span<const PackedColor> colors);
    /// Starts afresh, clear all over.
    void Reset(const TextureSettings& newSettings);

    /// Empty until something is written, and always for a picture that is not kept.
    std::span<const std::uint8_t> Bytes() const { return pixels; }
    Color Pixel(int x, int y) const;

    /// For the graphics: comes before each frame that shows it, while other things can still be drawn.
    virtual void PrepareToDraw() {}
    /// For the graphics: the rows written since the last call; for a picture that is not kept, all of them when it
    /// has been cleared.
    Rows TakeChangedRows();
    /// For the graphics: what has been written into a picture that is not kept since the last call, in order.
    std::vector<Written> TakeWritten() { return std::exchange(written, {}); }

protected:
    TextureSettings settings;

private:
    std::vector<std::uint8_t> pixels;
    Rows changed;
    std::vector<Written> written;
};

/// A texture that a camera draws into. Its picture lives on the graphics card only.
class RenderTexture : public Texture {
public:
    RenderTexture() = default;
    RenderTexture(int width, int height) : Texture({.width = width, .height = height}) {}

    static void Describe(Type<RenderTexture>& type);

private:
    void OnLoad() override;

    Vec2 size{256};  // pixels
};

}  // namespace nightjar
