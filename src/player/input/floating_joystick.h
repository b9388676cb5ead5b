#pragma once

#include "player/input/joystick.h"

namespace nightjar {

/// A stick that jumps to wherever the finger goes down, and returns to its place when the finger lifts.
class FloatingJoystick : public Joystick {
public:
    bool blockInput = false;
    /// Whether the first touch shows it.
    bool autoAppear = true;

    static Ref<FloatingJoystick> Instance() { return Joystick::Instance().As<FloatingJoystick>(); }

    /// Runs a method of `owner`, or a lambda that ends with him, when the stick is first shown; at once if it has been.
    template <class Owner, class Handler>
    void AddAppearListener(Owner* owner, Handler handler)
    {
        if (!HasAppeared()) {
            EventAppear.Add(owner, std::move(handler));
        } else if constexpr (std::is_member_function_pointer_v<Handler>) {
            (owner->*handler)();
        } else {
            handler();
        }
    }

    template <class Owner, class Method>
    void RemoveAppearListener(Owner* owner, Method method)
    {
        EventAppear.Remove(owner, method);
    }

    /// Switches `autoAppear` on, and shows a stick that was touched while it was off.
    void RefreshAppearance();

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    static void Describe(Type<FloatingJoystick>& type);

private:
    void OnStart() override;

    bool touched = false;
    Vec2 pos0;  // where the ring rests
};

}  // namespace nightjar
