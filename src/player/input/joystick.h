#pragma once

#include "engine/tween/sequence.h"
#include "engine/ui/pointer.h"
#include "foundation/singletons/singleton_mono.h"

#include <cmath>

namespace nightjar {

class Canvas;
class Image;
class Rectangle;

enum class AxisOptions { Both, Horizontal, Vertical };

/// The stick as it is drawn: a ring, and a knob that follows the finger. It moves nothing else; `PlayerControls2`
/// steers. It is invisible until it first appears, which is the moment that much of a level waits for.
class Joystick : public SingletonMono<Joystick>, public PointerListener, public DragListener {
public:
    /// The first time that it is shown.
    Event<> EventAppear;

    void Appear(bool appear);

    /// How far the knob travels, in radii of the ring.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }

    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    bool DragsAtOnce() const override { return true; }

    static void Describe(Type<Joystick>& type);

protected:
    void OnStart() override;

    Rectangle& Background() const { return *background; }
    bool HasAppeared() const { return appeared; }
    void MoveBackgroundTo(Vec2 screenPoint);

private:
    Vec2 Constrained(Vec2 offset) const;
    void SetAlphas(float backgroundAlpha, float handleAlpha);
    Sequence FadeTo(float backgroundAlpha, float handleAlpha);

    float handleRange = 1;
    float deadZone = 0;
    AxisOptions axisOptions = AxisOptions::Both;
    Ref<Rectangle> background;
    Ref<Rectangle> handle;

    Ref<Rectangle> baseRect;
    Ref<Canvas> canvas;
    Vec2 input;  // from -1 to 1 on each axis
    Ref<Image> backImg;
    Ref<Image> handleImg;
    bool appeared = false;
    Sequence fadeIn;
    Sequence fadeOut;
};

/// A stick that stays where it was placed.
class FixedJoystick : public Joystick {};

}  // namespace nightjar
