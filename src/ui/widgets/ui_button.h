#pragma once

#include "ui/widgets/springy_button.h"

namespace nightjar {

/// The game's usual button. It lets go as soon as the finger slides off.
class UIButton : public SpringyButton {
public:
    float autoScaleTime = 2;    // seconds from pulse to pulse
    float autoScaleOffset = 2;  // seconds by which the first one is put off

    /// Does what a tap does.
    virtual void FakeClick() { Click(); }

    void OnPointerExit(const Pointer&) override { Release(); }

    static void Describe(Type<UIButton>& type);

protected:
    virtual Routine AutoScaleAnimationRoutine() { return Pulse(); }

private:
    Routine AutoScaleRoutine() override;
};

/// A button that stays down until the finger lifts, wherever that has gone.
class UIButtonFalling : public SpringyButton {
public:
    static void Describe(Type<UIButtonFalling>& type);

private:
    Routine AutoScaleRoutine() override;

    float autoscaleTime = 2;  // seconds of rest between pulses
};

}  // namespace nightjar
