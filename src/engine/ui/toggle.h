#pragma once

#include "engine/content/bound_event.h"
#include "engine/ui/control.h"

namespace nightjar {

/// A control that each tap switches on or off.
class Toggle : public Control {
public:
    /// `onChange` in content.
    BoundEvent<bool> EventChanged;

    bool IsOn() const { return isOn; }
    /// Raises `EventChanged` if this changes it.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const Pointer&) override;

    static void Describe(Type<Toggle>& type);

private:
    void OnWake() override { ShowState(); }
    void ShowState();

    Ref<Object> whenOn;
    Ref<Object> whenOff;
    bool isOn = false;
};

}  // namespace nightjar
