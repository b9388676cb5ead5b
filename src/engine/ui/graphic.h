#pragma once

#include "engine/ui/rectangle.h"

namespace nightjar {

class Painter;

/// Something that fills its rectangle on a canvas, while it is enabled. A plain `Graphic` draws nothing, but is
/// touched like any other: an invisible surface.
class Graphic : public Component {
public:
    Rectangle& GetRectangle() const { return Rectangle::Of(*this); }

    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    /// Whether a touch on it stops here, even if it is quite transparent, instead of reaching what lies behind.
    bool CatchesPointer() const { return catchesPointer; }
    void SetCatchesPointer(bool catches) { catchesPointer = catches; }
    /// The area that catches touches, in its own space.
    Rect TouchArea() const { return reach.Grow(GetRectangle().LocalRect()); }

    Tween TweenColor(Color to, float seconds);
    Tween TweenAlpha(float to, float seconds);

    /// Adds its shapes, in its own space.
    virtual void Paint(Painter&) {}

    static void Describe(Type<Graphic>& type);

private:
    Color color;
    Insets reach;  // how far beyond its rectangle it catches touches
    bool catchesPointer = true;
};

/// The authoring rule of components that work on their object's rectangle.
void NeedsRectangle(const Component& component, Complaints& complaints);

}  // namespace nightjar
