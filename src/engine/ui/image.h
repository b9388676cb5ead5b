#pragma once

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace nightjar {

/// The way in which an image appears as its fill amount grows. The round ones begin at the top.
enum class ImageFill { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite, a whole texture or, with neither, a plain box, multiplied by its colour. A sprite that has a border
/// stretches only between its borders.
class Image : public Graphic {
public:
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }
    /// Shown while it has no sprite.
    void SetTexture(Ref<Texture> newTexture) { texture = newTexture; }
    /// Gives its rectangle the size of its sprite or texture, if it has one.
    void SetNativeSize();

    ImageFill Fill() const { return fill; }
    void SetFill(ImageFill newFill) { fill = newFill; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float share) { fillAmount = Clamp01(share); }
    Tween TweenFillAmount(float to, float seconds);

    /// None unless it has been given one in place of the canvas's.
    Ref<Material> GetMaterial() const { return material; }
    void SetMaterial(Ref<Material> newMaterial) { material = newMaterial; }

    void Paint(Painter& painter) override;

    static void Describe(Type<Image>& type);

private:
    std::optional<Vec2> NativeSize() const;
    Rect Box() const;
    /// The widths at which the sprite's borders are drawn in a box of this size.
    Insets BorderIn(Vec2 boxSize) const;
    void PaintStraightFill(Painter& painter, Rect box) const;
    void PaintRoundFill(Painter& painter, const Rect& box) const;
    void PaintWhole(Painter& painter, const Rect& box) const;

    Ref<Sprite> sprite;
    Ref<Texture> texture;
    Ref<Material> material;
    bool keepAspect = false;
    float borderScale = 1;
    ImageFill fill = ImageFill::None;
    float fillAmount = 1;
};

}  // namespace nightjar
