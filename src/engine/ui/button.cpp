/*
 * Raises the click event, for taps and direct calls alike, while the control can act.
 */
#include "engine/ui/button.h"

namespace nightjar {

NIGHTJAR_CLASS(Button);

void Button::Describe(Type<Button>& type)
{
    type.Extends<Control>();
    type.Field("onClick", &Button::EventClick);
}

void Button::Click()
{
    if (CanAct()) {
        EventClick.Raise();
    }
}

}  // namespace nightjar
