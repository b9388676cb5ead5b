#pragma once

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/lettering.h"

namespace nightjar {

/// Words in the world, in their object's x-y plane and aligned on its origin.
class WorldText : public Renderer, public Lettering {
public:
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }
    Tween TweenAlpha(float to, float seconds);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    static void Describe(Type<WorldText>& type);

private:
    std::string_view DefaultMaterial() const override { return "materials/world_text"; }

    Color color;
    float pixelsPerUnit = 100;  // of font size to the metre
};

}  // namespace nightjar
