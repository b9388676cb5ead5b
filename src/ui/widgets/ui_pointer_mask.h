#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace nightjar {

class Joystick;

/// A surface that is touched but never drawn.
class NoGraphic : public Graphic {};

/// Hands every touch that no button has taken to the stick.
class UIPointerMask : public NoGraphic, public PointerListener, public DragListener {
public:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }

    static void Describe(Type<UIPointerMask>& type);

private:
    Ref<Joystick> joystic;
};

}  // namespace nightjar
