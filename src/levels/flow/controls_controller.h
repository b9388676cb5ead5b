#pragma once

#include "engine/content/described.h"

namespace nightjar {

class FloatingJoystick;
class PlayerControls2;

/// The level flow's hand on the floating stick, the touch steering and the hero's legs.
class ControlsController : public Tracked {
public:
    /// During the intro: a touch is remembered, but shows no stick and moves no one.
    void AllowControls();
    /// The hero starts to move with the first touch of the stick, at once if that has come already.
    void AllowMovement();
    void StopControlsAndMovement();
    static void EndControls();

    bool JoystickAppeared() const { return joystickAppeared; }

    static void Describe(Type<ControlsController>& type);

private:
    void EnableControls(bool enabled);

    Ref<FloatingJoystick> joystick;
    Ref<PlayerControls2> controls;
    bool joystickAppeared = false;
};

}  // namespace nightjar
