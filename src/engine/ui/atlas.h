#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/font.h"

namespace nightjar {

/// Finds room for rectangles in a larger one, on shelves of like height.
class ShelfPacker {
public:
    explicit ShelfPacker(glm::ivec2 size) : size(size) {}

    /// The bottom left corner, or none when it is full.
    std::optional<glm::ivec2> Place(glm::ivec2 wanted);

private:
    struct Shelf {
        glm::ivec2 next;
        int height = 0;
    };

    glm::ivec2 size;
    std::vector<Shelf> shelves;
    int top = 0;
};

/// The one texture that holds the glyphs of all fonts, as distances from their edges, so that they stay sharp at any
/// size and can be outlined. A glyph is added when it is first drawn; when there is no more room all start afresh.
class GlyphAtlas {
public:
    /// In ems: a texel is 0 this far outside the glyph, and 1 this far inside.
    static constexpr float kReach = 0.2f;
    /// The material property by which shaders read it.
    static constexpr std::string_view kProperty = "_Glyphs";

    GlyphAtlas();

    /// Makes the glyph's `box` and `region` good.
    void Hold(Font& font, Font::Glyph& glyph);
    Texture& GetTexture() { return texture; }

private:
    Texture texture;
    ShelfPacker packer;
    int edition = 1;
};

/// Keeps many sprites on few textures, so that they are drawn together.
class SpriteAtlas {
public:
    /// `pixels` are rows from the bottom.
    SpritePicture Add(glm::ivec2 size, std::span<const PackedColor> pixels);

private:
    struct Page {
        std::unique_ptr<Texture> texture;
        ShelfPacker packer;
    };

    std::vector<Page> pages;
};

}  // namespace nightjar
