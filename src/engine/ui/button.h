#pragma once

#include "engine/content/bound_event.h"
#include "engine/ui/control.h"

namespace nightjar {

/// A control that is tapped. It shows no feedback of its own: a derived class does that from the pointer callbacks.
class Button : public Control {
public:
    /// `onClick` in content.
    BoundEvent<> EventClick;

    /// Does what a tap does.
    void Click();

    void OnPointerClick(const Pointer&) override { Click(); }

    static void Describe(Type<Button>& type);
};

}  // namespace nightjar
