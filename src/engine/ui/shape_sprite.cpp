/*
 * Paints a list of shape layers into one picture and hands it to the shared sprite atlas. Build
 * takes the pixels from Rasterize, which starts from a clear picture, lets the layers paint in
 * list order and then packs the result. Colours stay multiplied by their opacity while layers
 * paint, and packing divides it out again. Check resolves icon names through the same context that
 * the layers paint with.
 */
#include "engine/ui/shape_sprite.h"

#include "engine/ui/interface.h"

namespace nightjar {
namespace {

constexpr float kLargestSide = 1000;  // pixels

// Divides by alpha, so it needs one above 0; both callers test that first.
Color Unmultiplied(Color color)
{
    return (color / color.a).WithAlpha(color.a);
}

/// The mean colour of the pixels that border on nothing. Clear pixels take it, so that filtering brings no fringe.
Color EdgeColor(std::span<const Color> picture)
{
    Color sum = Color::Clear;
    // Adding multiplied colours weights each by its opacity: border pixels (1, 0, 0, 1) and (0, 0,
    // 0.5, 0.5) give two thirds red and one third blue.
    for (std::size_t i = 1; i < picture.size(); ++i) {
        if ((picture[i].a > 0) != (picture[i - 1].a > 0)) {
            sum += picture[i] + picture[i - 1];
        }
    }
    return sum.a > 0 ? Unmultiplied(sum).WithAlpha(0) : Color::Clear;
}

}  // namespace

NIGHTJAR_CLASS(ShapeSprite);

void ShapeSprite::Describe(Type<ShapeSprite>& type)
{
    type.Extends<Sprite>();
    type.Field("layers", &ShapeSprite::layers).Required();
    type.Field("color", &ShapeSprite::color);
    type.Field("icon", &ShapeSprite::icon);
    type.Field("iconFont", &ShapeSprite::iconFont);
    type.Field("density", &ShapeSprite::density);
    type.Rule(&ShapeSprite::Check);
}

void ShapeSprite::Check(Complaints& complaints) const
{
    const Vec2 pixels = size * density;
    // Tested before rounding, so 0.6 of a pixel is refused although PixelSize would make it 1.
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargestSide) {
        complaints.push_back(fmt::format("size times density must lie between 1 and {}", kLargestSide));
    }
    for (const ShapeLayer& layer : layers) {
        const std::string_view wanted = layer.IconName(GetContext());
        // The font is tested first, so a missing font brings the same complaint as a missing icon.
        if (layer.shape == ShapeLayer::Shape::Icon && !(iconFont && iconFont->Icon(wanted))) {
            complaints.push_back(fmt::format("its iconFont has no icon \"{}\"", wanted));
            return;
        }
    }
}

glm::ivec2 ShapeSprite::PixelSize() const
{
    return glm::clamp(glm::round(size * density), 1.0f, kLargestSide);
}

std::vector<PackedColor> ShapeSprite::Rasterize() const
{
    const ShapeLayer::Context context = GetContext();
    std::vector<Color> picture(context.pixels.x * context.pixels.y, Color::Clear);
    for (const ShapeLayer& layer : layers) {
        layer.PaintOn(picture, context);
    }

    const PackedColor nothing = EdgeColor(picture);
    std::vector<PackedColor> packed(picture.size());
    std::ranges::transform(picture, packed.begin(),
                           [nothing](Color pixel) { return pixel.a > 0 ? PackedColor(Unmultiplied(pixel)) : nothing; });
    return packed;
}

SpritePicture ShapeSprite::Build() const
{
    return Interface::Sprites().Add(PixelSize(), Rasterize());
}

ShapeLayer::Context ShapeSprite::GetContext() const
{
    return {.size = size, .pixels = PixelSize(), .color = color, .icon = icon, .iconFont = iconFont.Get()};
}

}  // namespace nightjar
