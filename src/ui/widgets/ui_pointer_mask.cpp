/*
 * Passes each press, drag and lift on to the joystick unchanged, so a touch that begins on this
 * surface steers the stick until it ends; `joystic` has to be set.
 */
#include "ui/widgets/ui_pointer_mask.h"

#include "engine/content/type.h"
#include "player/input/joystick.h"

namespace nightjar {

NIGHTJAR_CLASS(NoGraphic);
NIGHTJAR_CLASS(UIPointerMask);

void UIPointerMask::Describe(Type<UIPointerMask>& type)
{
    type.Extends<NoGraphic>();
    type.Field("joystic", &UIPointerMask::joystic).Required();
}

void UIPointerMask::OnPointerDown(const Pointer& pointer)
{
    joystic->OnPointerDown(pointer);
}

void UIPointerMask::OnDrag(const Pointer& pointer)
{
    joystic->OnDrag(pointer);
}

void UIPointerMask::OnPointerUp(const Pointer& pointer)
{
    joystic->OnPointerUp(pointer);
}

}  // namespace nightjar
