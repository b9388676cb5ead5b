/*
 * Packs glyphs and sprites into shared textures. Both atlases ask a ShelfPacker for a free corner,
 * write their texels there and give back the place as fractions of the texture. The glyph atlas
 * has a single page and starts over when it is full, marking older places as stale by a new
 * edition. The sprite atlas adds another page instead, so its places stay good.
 */
#include "engine/ui/atlas.h"

namespace nightjar {
namespace {

constexpr glm::ivec2 kGlyphPage{2048, 2048};
constexpr float kTexelsPerEm = 56;
constexpr glm::ivec2 kSpritePage{2048, 1024};
constexpr int kGutter = 4;  // texels round a sprite, which keep its neighbours out of the smaller mipmaps
constexpr int kShelfStep = 8;

int RoundUp(int value, int step)
{
    // For example, 41 in steps of 8 gives 48 / 8 * 8 = 48, and 48 stays 48.
    return (value + step - 1) / step * step;
}

Rect RegionOf(glm::ivec2 corner, glm::ivec2 size, const Texture& texture)
{
    return Rect::FromCorner(Vec2(corner) / texture.Size(), Vec2(size) / texture.Size());
}

/// The picture within a larger one, into which its edges run on.
std::vector<PackedColor> WithGutter(std::span<const PackedColor> pixels, glm::ivec2 size, glm::ivec2 padded)
{
    std::vector<PackedColor> result;
    result.reserve(padded.x * padded.y);
    for (int y = 0; y < padded.y; ++y) {
        // Rows outside the picture repeat its first or last one. A picture 10 wide is padded to
        // 24: 4 texels on the left, 10 of its own and 10 on the right. It must be at least one
        // texel each way.
        const auto row = pixels.subspan(Clamp(y - kGutter, 0, size.y - 1) * size.x, size.x);
        result.insert(result.end(), kGutter, row.front());
        result.insert(result.end(), row.begin(), row.end());
        result.insert(result.end(), padded.x - size.x - kGutter, row.back());
    }
    return result;
}

}  // namespace

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 wanted)
{
    // Takes the lowest shelf that fits. For a height of 16, one of up to 24 is used at once, but
    // one of 32 only if no new shelf can be opened.
    const int height = RoundUp(wanted.y, kShelfStep);
    Shelf* shelf = nullptr;
    for (Shelf& candidate : shelves) {
        const bool fits = candidate.height >= height && candidate.next.x + wanted.x <= size.x;
        if (fits && (!shelf || candidate.height < shelf->height)) {
            shelf = &candidate;
        }
    }
    // A shelf that is much too tall is the last resort.
    if ((!shelf || shelf->height > height * 3 / 2) && top + height <= size.y && wanted.x <= size.x) {
        shelf = &shelves.emplace_back(Shelf{{0, top}, height});
        top += height;
    }
    if (!shelf) {
        return std::nullopt;
    }
    return std::exchange(shelf->next, shelf->next + glm::ivec2(wanted.x, 0));
}

GlyphAtlas::GlyphAtlas()
    : texture({.width = kGlyphPage.x, .height = kGlyphPage.y, .format = PixelFormat::Alpha, .kept = false}),
      packer(kGlyphPage)
{}

void GlyphAtlas::Hold(Font& font, Font::Glyph& glyph)
{
    // A glyph placed in an earlier edition fails this test and is drawn again.
    if (glyph.atlasEdition == edition) {
        return;
    }
    Outline outline = font.OutlineOf(glyph);
    const Rect bounds = outline.Bounds();
    // A glyph 0.5 em wide needs (0.5 + 0.4) * 56 = 50.4, so 51 texels. The box is then widened to
    // match whole texels.
    const glm::ivec2 size = glm::ceil((bounds.Size() + 2 * kReach) * kTexelsPerEm);
    glyph.box = Rect::FromCorner(bounds.min - kReach, Vec2(size) / kTexelsPerEm);

    std::optional<glm::ivec2> corner = packer.Place(size);
    if (!corner) {
        packer = ShelfPacker(kGlyphPage);
        // Makes every glyph placed so far stale, since its texels may now be overwritten.
        ++edition;
        corner = packer.Place(size);
    }

    constexpr float kReachInTexels = kReach * kTexelsPerEm;
    outline.Transform(Vec2(kTexelsPerEm), 0, -glyph.box.min * kTexelsPerEm);
    std::vector<std::uint8_t> texels;
    for (const float distance : outline.Distances(size.x, size.y, kReachInTexels)) {
        // The reach is 11.2 texels: a distance of 11.2 gives 0, the edge 0.5, and -11.2 gives 1.
        texels.push_back(ToByte(0.5f - 0.5f * distance / kReachInTexels));
    }
    // `value()` throws if the glyph does not fit even an empty page.
    texture.Write(corner.value().x, corner->y, size.x, size.y, texels);
    glyph.region = RegionOf(*corner, size, texture);
    glyph.atlasEdition = edition;
}

SpritePicture SpriteAtlas::Add(glm::ivec2 size, std::span<const PackedColor> pixels)
{
    const glm::ivec2 padded(RoundUp(size.x + 2 * kGutter, kShelfStep), RoundUp(size.y + 2 * kGutter, kShelfStep));
    for (std::size_t index = 0;; ++index) {
        if (index == pages.size()) {
            // A new page is never smaller than the padded sprite, so placing succeeds there and
            // the loop ends.
            const glm::ivec2 pageSize = glm::max(kSpritePage, padded);
            const TextureSettings settings{.width = pageSize.x, .height = pageSize.y, .mipmaps = true, .kept = false};
            // The texture is held by pointer because sprites keep its address while this vector
            // grows.
            pages.push_back({std::make_unique<Texture>(settings), ShelfPacker(pageSize)});
        }
        Page& page = pages[index];
        if (const std::optional<glm::ivec2> corner = page.packer.Place(padded)) {
            page.texture->Write(corner->x, corner->y, padded.x, padded.y, WithGutter(pixels, size, padded));
            return {page.texture.get(), RegionOf(*corner + kGutter, size, *page.texture)};
        }
    }
}

}  // namespace nightjar
