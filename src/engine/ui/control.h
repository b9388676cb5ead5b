#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/rectangle.h"

namespace nightjar {

/// The base of buttons, toggles and sliders. One that is not interactable still hears the pointer, and still keeps
/// it from what lies behind, but does not act.
class Control : public Component, public PointerListener {
public:
    /// Its own flag.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    /// It is enabled and interactable, and so is every group that it is in.
    bool CanAct() const;

    static void Describe(Type<Control>& type);

private:
    bool interactable = true;
};

}  // namespace nightjar
