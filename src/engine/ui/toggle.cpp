/*
 * Holds an on or off state and shows it by activating one of two optional objects. A click passes
 * through SetOn, which raises the event after the new state is shown, so listeners find the
 * objects already switched.
 */
#include "engine/ui/toggle.h"

namespace nightjar {

NIGHTJAR_CLASS(Toggle);

void Toggle::Describe(Type<Toggle>& type)
{
    type.Extends<Control>();
    type.Field("isOn", &Toggle::isOn);
    type.Field("whenOn", &Toggle::whenOn);
    type.Field("whenOff", &Toggle::whenOff);
    type.Field("onChange", &Toggle::EventChanged);
    type.Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on)
{
    if (on != isOn) {
        SetOnSilently(on);
        EventChanged.Raise(on);
    }
}

void Toggle::SetOnSilently(bool on)
{
    isOn = on;
    ShowState();
}

void Toggle::OnPointerClick(const Pointer&)
{
    if (CanAct()) {
        SetOn(!isOn);
    }
}

void Toggle::ShowState()
{
    if (whenOn) {
        whenOn->SetActive(isOn);
    }
    if (whenOff) {
        whenOff->SetActive(!isOn);
    }
}

}  // namespace nightjar
