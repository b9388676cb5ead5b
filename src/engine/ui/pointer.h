#pragma once

#include "engine/math/vector.h"

namespace nightjar {

/// A finger, or the mouse with its button down, as a listener sees it. Positions are pixels of the screen.
struct Pointer {
    int id = 0;
    Vec2 position;
    Vec2 delta;  ///< since the last frame
    Vec2 pressPosition;
    /// The press came to nothing: a drag has taken it over, the system has, or the listener was switched off.
    bool canceled = false;
    /// It is on the listener that it pressed.
    bool overPressed = false;
};

/// For a component that answers presses on the graphics in and under its object. The nearest object above the
/// touched graphic that has an enabled listener takes the press.
class PointerListener {
public:
    virtual void OnPointerDown(const Pointer&) {}
    /// Follows every down, wherever the pointer has gone.
    virtual void OnPointerUp(const Pointer&) {}
    /// The pointer that pressed it has slid off.
    virtual void OnPointerExit(const Pointer&) {}
    /// Follows an up that was on the listener and not canceled.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PointerListener() = default;
};

/// For a component that answers drags which begin on the graphics in and under its object. A drag cancels the
/// press of any other object, such as a button in a scroll view.
class DragListener {
public:
    virtual void OnDragBegin(const Pointer&) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const Pointer&) {}
    virtual void OnDragEnd(const Pointer&) {}

    /// Whether a pointer that goes down now drags from the start. Otherwise it may tremble a little and still tap.
    virtual bool DragsAtOnce() const { return false; }

protected:
    ~DragListener() = default;
};

}  // namespace nightjar
