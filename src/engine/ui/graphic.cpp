/*
 * Registers the fields of a graphic, tweens its colour or its alpha alone, and supplies the rule
 * that complains when an object has no Rectangle.
 */
#include "engine/ui/graphic.h"

namespace nightjar {

NIGHTJAR_CLASS(Graphic);

void Graphic::Describe(Type<Graphic>& type)
{
    type.Field("color", &Graphic::color);
    type.Field("catchesPointer", &Graphic::catchesPointer);
    type.Field("reach", &Graphic::reach);
    type.Rule(NeedsRectangle);
}

Tween Graphic::TweenColor(Color to, float seconds)
{
    return TweenValue(this, [this] { return color; }, [this](Color value) { color = value; }, to, seconds);
}

Tween Graphic::TweenAlpha(float to, float seconds)
{
    // Only the alpha is written, so red, green and blue can change during the tween.
    return TweenValue(this, [this] { return color.a; }, [this](float value) { color.a = value; }, to, seconds);
}

void NeedsRectangle(const Component& component, Complaints& complaints)
{
    if (!component.Get<Rectangle>()) {
        complaints.emplace_back("its object needs a Rectangle");
    }
}

}  // namespace nightjar
