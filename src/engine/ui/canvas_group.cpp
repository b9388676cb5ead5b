/*
 * Registers the group's three fields and builds an alpha tween that writes through `SetAlpha`, so
 * what it sets stays within 0 to 1.
 */
#include "engine/ui/canvas_group.h"

namespace nightjar {

NIGHTJAR_CLASS(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type)
{
    type.Field("alpha", &CanvasGroup::alpha);
    type.Field("interactable", &CanvasGroup::interactable);
    type.Field("catchesPointer", &CanvasGroup::catchesPointer);
}

Tween CanvasGroup::TweenAlpha(float to, float seconds)
{
    return TweenValue(this, [this] { return alpha; }, [this](float value) { SetAlpha(value); }, to, seconds);
}

}  // namespace nightjar
