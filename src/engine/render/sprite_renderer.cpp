/*
 * Draws a sprite as up to nine quads, so that its borders keep their size while the middle
 * stretches. Size() gives the metres and LocalRect() places them about the pivot; the bounds and
 * Submit() both start from that rectangle. Submit() cuts it at the borders and takes the corners
 * into world space itself.
 */
#include "engine/render/sprite_renderer.h"

namespace nightjar {

NIGHTJAR_CLASS(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type)
{
    type.Extends<Renderer>();
    type.Field("sprite", &SpriteRenderer::sprite);
    type.Field("color", &SpriteRenderer::color);
    type.Field("size", &SpriteRenderer::size);
    type.Shorthand("sprite");
}

Tween SpriteRenderer::TweenColor(Color to, float seconds)
{
    return TweenValue(this, [this] { return color; }, [this](Color value) { color = value; }, to, seconds);
}

Tween SpriteRenderer::TweenAlpha(float to, float seconds)
{
    return TweenValue(this, [this] { return color.a; }, [this](float alpha) { color.a = alpha; }, to, seconds);
}

Vec2 SpriteRenderer::Size() const
{
    // A size that was set goes first. Otherwise 200 pixels at 100 to the unit make 2 metres.
    return size.value_or(sprite ? sprite->Size() / sprite->PixelsPerUnit() : Vec2());
}

Rect SpriteRenderer::LocalRect() const
{
    // The pivot lands on the object's origin: at 0.5, a width of 2 runs from -1 to 1.
    return sprite ? Rect::FromCorner(-sprite->Pivot() * Size(), Size()) : Rect();
}

Bounds SpriteRenderer::WorldBounds() const
{
    const Rect rect = LocalRect();
    return Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}.Transformed(GetTransform().Matrix());
}

void SpriteRenderer::Submit(DrawList& list)
{
    const Rect rect = LocalRect();
    // This also ends the work for a missing sprite, whose rectangle is the default one, before the
    // sprite is read below.
    if (rect.IsEmpty() || color.a <= 0) {
        return;
    }
    const Vec2 low(sprite->Border().x, sprite->Border().y);
    const Vec2 high(sprite->Border().z, sprite->Border().w);
    // Metres for each pixel of border: fewer when the borders would not fit.
    const Vec2 unit = glm::min(Vec2(1 / sprite->PixelsPerUnit()), rect.Size() / glm::max(low + high, kTinyLength));
    // Borders of 20 and 20 pixels at 100 to the unit need 0.4 metres. In a width of 0.2, a pixel
    // becomes 0.2 / 40 = 0.005 metres, each border 0.1, and nothing is left for the middle.
    const std::array places{rect.min, rect.min + low * unit, rect.max - high * unit, rect.max};
    const std::array shares{Vec2(0), low / sprite->Size(), 1.0f - high / sprite->Size(), Vec2(1)};

    const SpritePicture& picture = sprite->Picture();
    const Mat4& matrix = GetTransform().Matrix();
    const auto corner = [&](int column, int row) {
        const Vec2 share(shares[column].x, shares[row].y);
        // The normal tells shaders where in the sprite they are, which the uv of an atlas does not.
        return Vertex{.position = TransformPoint(matrix, {places[column].x, places[row].y, 0}),
                      .normal = Vec3(share, 0),
                      .uv = picture.uv.PointAt(share),
                      .color = color};
    };
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // A side without a border makes a strip of no width, which is skipped; without any
            // borders one quad is left.
            if (places[column + 1].x > places[column].x && places[row + 1].y > places[row].y) {
                const std::array quad{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                                      corner(column + 1, row)};
                list.AddQuads(quad, MaterialToDraw(), picture.texture.Get());
            }
        }
    }
}

}  // namespace nightjar
