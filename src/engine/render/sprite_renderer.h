#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace nightjar {

/// Draws a sprite in its object's x-y plane, seen from both sides. Without a sprite it draws nothing.
class SpriteRenderer : public Renderer {
public:
    Ref<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> newSprite) { sprite = newSprite; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    Tween TweenColor(Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);
    /// In metres before scaling. A size of its own stretches the sprite between its borders.
    Vec2 Size() const;
    void SetSize(Vec2 newSize) { size = newSize; }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    static void Describe(Type<SpriteRenderer>& type);

private:
    std::string_view DefaultMaterial() const override { return "materials/sprite"; }
    Rect LocalRect() const;

    Ref<Sprite> sprite;
    Color color;
    std::optional<Vec2> size;
};

}  // namespace nightjar
