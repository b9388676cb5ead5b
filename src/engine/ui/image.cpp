/*
 * Draws an image by fitting a box into its rectangle and then painting the whole picture, with
 * cuts around it where a partial fill must hide some. Straight fills use one cut and may shorten
 * the box first; round fills paint up to twice, each time between two cuts. All three ways end in
 * `PaintWhole`, which adds one picture for a texture or plain box, or nine for a sprite. Each cut
 * that is pushed is popped before the method returns.
 */
#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace nightjar {
namespace {

constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

Insets BorderOf(const Sprite& sprite)
{
    const Vec4 border = sprite.Border();
    return {{border.x, border.y}, {border.z, border.w}};
}

/// One of the nine parts into which `inner` divides `outer`.
Rect Slice(const Rect& outer, const Rect& inner, int column, int row)
{
    // Neighbouring lines bound a part. With `outer` from 0 to 100 and `inner` from 10 to 90,
    // column 2 runs from 90 to 100.
    const std::array<Vec2, 4> lines{outer.min, inner.min, inner.max, outer.max};
    return {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
}

}  // namespace

NIGHTJAR_CLASS(Image);

void Image::Describe(Type<Image>& type)
{
    type.Extends<Graphic>();
    type.Field("sprite", &Image::sprite);
    type.Field("texture", &Image::texture);
    type.Field("material", &Image::material);
    type.Field("keepAspect", &Image::keepAspect);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
}

void Image::SetNativeSize()
{
    if (const std::optional<Vec2> size = NativeSize()) {
        GetRectangle().SetSize(*size);
    }
}

Tween Image::TweenFillAmount(float to, float seconds)
{
    return TweenValue(this, [this] { return fillAmount; }, [this](float share) { SetFillAmount(share); }, to, seconds);
}

void Image::Paint(Painter& painter)
{
    const Rect box = Box();
    if (box.IsEmpty() || (fill != ImageFill::None && fillAmount <= 0)) {
        return;
    }
    if (material) {
        painter.UseMaterial(*material);
    }
    // A complete fill needs no cuts, so it is painted like an image without one.
    if (fill == ImageFill::None || fillAmount >= 1) {
        PaintWhole(painter, box);
    } else if (fill == ImageFill::Clockwise || fill == ImageFill::Anticlockwise) {
        PaintRoundFill(painter, box);
    } else {
        PaintStraightFill(painter, box);
    }
}

std::optional<Vec2> Image::NativeSize() const
{
    if (sprite) {
        return sprite->Size();
    }
    return texture ? std::optional(texture->Size()) : std::nullopt;
}

Rect Image::Box() const
{
    Rect area = GetRectangle().LocalRect();
    const std::optional<Vec2> native = NativeSize();
    if (!keepAspect || !native) {
        return area;
    }
    // The smaller ratio makes the picture fit both ways: 50 by 50 in an area of 200 by 100 has
    // ratios 4 and 2, and becomes 100 by 100, centred. The floor of 1 prevents division by zero.
    const Vec2 ratio = area.Size() / glm::max(*native, 1.0f);
    return Rect::FromCenter(area.Center(), *native * std::min(ratio.x, ratio.y));
}

Insets Image::BorderIn(Vec2 boxSize) const
{
    const Insets border = sprite ? BorderOf(*sprite) : Insets{};
    // Both axes shrink together, which keeps round corners round.
    const Vec2 room = boxSize / glm::max(border.Total(), kTinyLength);
    // Borders that total 40 in a box 30 wide are scaled by 0.75, so they just meet. An axis
    // without borders has ample room and sets no limit.
    const float scale = std::min({borderScale, room.x, room.y});
    return {border.low * scale, border.high * scale};
}

void Image::PaintStraightFill(Painter& painter, Rect box) const
{
    const int axis = fill == ImageFill::Right || fill == ImageFill::Left ? 0 : 1;
    const bool forwards = fill == ImageFill::Right || fill == ImageFill::Up;
    const float start = forwards ? box.min[axis] : box.max[axis];
    const float sense = forwards ? 1 : -1;
    const float length = box.Size()[axis] * fillAmount;

    // A sliced sprite shortens, and so keeps its far end, until only its two ends are left.
    if (const float ends = BorderIn(box.Size()).Total()[axis]; ends > 0) {
        (forwards ? box.max : box.min)[axis] = start + sense * std::max(length, ends);
    }
    // The cut's value, normal times point plus offset, is 0 where the fill ends and positive on
    // the filled side. Filling 0.3 of a box from 0 to 100 leftwards gives normal 1 and offset -70,
    // so the edge is at 70. The cut still matters for a shortened sprite: with ends of 20 and a
    // length of 10, it hides half of what is painted.
    Painter::Cut cut{.offset = sense * start + length};
    cut.normal[axis] = -sense;
    painter.PushCut(cut);
    PaintWhole(painter, box);
    painter.PopCut();
}

void Image::PaintRoundFill(Painter& painter, const Rect& box) const
{
    const float sense = fill == ImageFill::Clockwise ? 1 : -1;
    const auto cutAt = [&](float turns, float side) {
        // Turns count from the top in the direction of the fill. Side 1 faces onwards from that
        // angle and side -1 faces back, so a start and an end cut enclose the wedge between them.
        const Vec2 normal = side * Vec2(sense * std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi));
        return Painter::Cut{normal, -Dot(normal, box.Center())};
    };
    // Two cuts make a wedge of half a turn at the most.
    for (const float start : {0.0f, 0.5f}) {
        // An amount of 0.75 clockwise paints the right half first, then the wedge from 0.5 to
        // 0.75, the lower left quarter.
        if (fillAmount > start) {
            painter.PushCut(cutAt(start, 1));
            painter.PushCut(cutAt(std::min(fillAmount, start + 0.5f), -1));
            PaintWhole(painter, box);
            painter.PopCut();
            painter.PopCut();
        }
    }
}

void Image::PaintWhole(Painter& painter, const Rect& box) const
{
    if (!sprite) {
        painter.AddPicture(box, texture.Get(), kWholeTexture, GetColor());
        return;
    }
    const SpritePicture& picture = sprite->Picture();
    const Insets border = BorderOf(*sprite);
    // Converts border widths from the sprite's units to texture coordinates: if 64 units span 0.25
    // of the texture, a border of 16 takes 0.0625.
    const Vec2 toRegion = picture.uv.Size() / sprite->Size();
    const Rect innerRegion = Insets{border.low * toRegion, border.high * toRegion}.Shrink(picture.uv);
    // Only the borders in the box are scaled, not those in the texture, so tight corners shrink
    // instead of being cropped.
    const Rect innerBox = BorderIn(box.Size()).Shrink(box);
    // Without a border the middle part is the whole picture, and the other eight have no area.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.AddPicture(Slice(box, innerBox, column, row), picture.texture.Get(),
                               Slice(picture.uv, innerRegion, column, row), GetColor());
        }
    }
}

}  // namespace nightjar
