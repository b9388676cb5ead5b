#pragma once

#include "engine/routines/routine.h"
#include "engine/ui/button.h"

namespace nightjar {

class Rectangle;

/// The feel that the game's buttons share: the parts shrink under the finger and spring back, a locked button shakes
/// its head, and one that wants attention presses itself now and then. It makes no sound; its handlers do.
///
/// Presses play in real time, so also in a paused game. The pulse waits in game time.
class SpringyButton : public Button {
public:
    List<Ref<Rectangle>> scaleObjects;
    /// The pulse. A change takes effect with `UpdateButton`, or when the button is next enabled.
    bool autoScale = false;

    virtual void Press();
    void Release();
    void UpdateButton();

    void OnPointerDown(const Pointer&) override { Press(); }
    void OnPointerUp(const Pointer&) override { Release(); }

    static void Describe(Type<SpringyButton>& type);

protected:
    void OnEnable() override;
    void OnStart() override;

    /// Pulses for as long as `IsPulsing`.
    virtual Routine AutoScaleRoutine() = 0;
    bool IsPulsing() const { return autoScaleChecking; }
    /// A short press by nobody, unless somebody is pressing.
    Routine Pulse();

private:
    bool scaleIfDisabled = false;
    float scaleReference = 1;
    List<Vec2> objectsPos;
    bool btnPressed = false;
    bool autoScaleChecking = false;
    RoutineHandle pulsing;
};

}  // namespace nightjar
