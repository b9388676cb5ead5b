#pragma once

#include "engine/content/asset.h"
#include "engine/math/rect.h"
#include "engine/render/texture.h"

#include <optional>

namespace nightjar {

/// Where a sprite's picture is found.
struct SpritePicture {
    Ref<Texture> texture{};  ///< none draws plain white
    Rect uv{{0, 0}, {1, 1}};
};

/// A rectangle of a texture, for the interface and for sprites in the world. Its measures are known at once; the
/// picture is made only when it is first drawn.
class Sprite : public Asset {
public:
    Sprite() = default;
    /// The whole of a texture, at its own size.
    explicit Sprite(Texture& whole) : size(whole.Size()), texture(whole) {}

    /// In reference pixels, whatever the picture's resolution.
    Vec2 Size() const { return size; }
    /// The edges that nine-slicing does not stretch, in the same pixels: left, bottom, right, top.
    Vec4 Border() const { return border; }
    /// (0, 0) is the bottom left corner and (1, 1) the top right.
    Vec2 Pivot() const { return pivot; }
    /// In the world, how many of its pixels make a metre.
    float PixelsPerUnit() const { return pixelsPerUnit; }

    const SpritePicture& Picture() const;

    static void Describe(Type<Sprite>& type);

protected:
    virtual SpritePicture Build() const { return {texture}; }
    /// Has `Build` run again when the picture is next needed.
    void ForgetPicture() { picture.reset(); }

    Vec2 size{100};
    Vec4 border{0};
    Vec2 pivot{0.5f};
    float pixelsPerUnit = 100;

private:
    Ref<Texture> texture;
    mutable std::optional<SpritePicture> picture;
};

}  // namespace nightjar
