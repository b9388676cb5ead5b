#pragma once

#include "engine/content/bound_event.h"
#include "engine/ui/control.h"

namespace nightjar {

/// A control that picks a number by a touch or a drag from left to right. The handle travels the width of its parent,
/// and the fill stretches from the left of its own.
class Slider : public Control, public DragListener {
public:
    /// `onChange` in content.
    BoundEvent<float> EventChanged;

    float Value() const { return value; }
    /// Clamps it, and raises `EventChanged` if this changes it.
    void SetValue(float newValue);
    void SetValueSilently(float newValue);

    void OnPointerDown(const Pointer& pointer) override { Follow(pointer); }
    void OnDrag(const Pointer& pointer) override { Follow(pointer); }
    bool DragsAtOnce() const override { return true; }

    static void Describe(Type<Slider>& type);

private:
    void OnWake() override { SetValueSilently(value); }
    void Follow(const Pointer& pointer);

    Ref<Rectangle> handle;
    Ref<Rectangle> fill;
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
};

}  // namespace nightjar
