/*
 * Moves the ring under the finger before the base class reads the touch, and puts it back on
 * release.
 */
#include "player/input/floating_joystick.h"

#include "engine/ui/rectangle.h"

namespace nightjar {

NIGHTJAR_CLASS(FloatingJoystick);

void FloatingJoystick::Describe(Type<FloatingJoystick>& type)
{
    type.Extends<Joystick>();
    type.Field("blockInput", &FloatingJoystick::blockInput);
    type.Field("autoAppear", &FloatingJoystick::autoAppear);
}

void FloatingJoystick::OnStart()
{
    pos0 = Background().AnchoredPosition();
    Joystick::OnStart();
}

void FloatingJoystick::RefreshAppearance()
{
    const bool heldBack = touched && !autoAppear;
    autoAppear = true;
    // True only for a stick touched while `autoAppear` was off. A second call finds it on and does
    // nothing.
    if (heldBack) {
        Appear(true);
    }
}

void FloatingJoystick::OnPointerDown(const Pointer& pointer)
{
    if (blockInput) {
        return;
    }
    // The base class measures the finger from the ring's centre, so the ring must move first;
    // otherwise the touch would start with a deflection.
    MoveBackgroundTo(pointer.position);
    Joystick::OnPointerDown(pointer);
    if (!touched && autoAppear) {
        Appear(true);
    }
    touched = true;
}

void FloatingJoystick::OnPointerUp(const Pointer& pointer)
{
    if (blockInput) {
        return;
    }
    Background().SetAnchoredPosition(pos0);
    Joystick::OnPointerUp(pointer);
}

}  // namespace nightjar
