/*
 * Turns a queue of device events into one frame's touches, mouse and key states. Each frame first
 * ages what the last one left, then applies events from the front of the queue until one is
 * refused. A refused event stays in front and holds back everything behind it, so events of
 * different kinds never overtake each other. The list of pointers is built last, from the settled
 * state.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace nightjar {

bool Input::ButtonState::TrySet(bool down)
{
    // A repeated "down" for a held key is accepted but marks no change, so it is not a second
    // press.
    if (down == held) {
        return true;
    }
    if (changed) {
        return false;
    }
    held = down;
    changed = true;
    return true;
}

void Input::BeginFrame()
{
    AgeTouches();
    mouseCanceled = false;
    mouseButton.changed = false;
    for (ButtonState& key : keys) {
        key.changed = false;
    }

    const Vec2 mouseBefore = mousePosition;
    while (!queue.empty() && std::visit([this](const auto& event) { return TryApply(event); }, queue.front())) {
        queue.pop_front();
    }
    ListPointers(mousePosition - mouseBefore);
}

void Input::AgeTouches()
{
    // Goes backwards so that erasing does not shift the entries still to visit. Both lists lose
    // the same index, which keeps them paired.
    for (auto index = std::ssize(touches) - 1; index >= 0; --index) {
        if (touches[index].IsOver()) {
            touches.erase(touches.begin() + index);
            deviceFingers.erase(deviceFingers.begin() + index);
        } else {
            touches[index].phase = TouchPhase::Stationary;
            touches[index].delta = {};
        }
    }
}

bool Input::TryApply(const FingerEvent& event)
{
    const auto known = std::ranges::find(deviceFingers, event.finger);
    if (known == deviceFingers.end()) {
        if (event.action != PointerAction::Down) {
            return true;
        }
        if (multiTouch || touches.empty()) {
            BeginTouch(event);
            return true;
        }
        // A second finger is dropped while another is down. If the others have all ended in this
        // frame it waits, and begins once they are removed.
        return !std::ranges::all_of(touches, &Touch::IsOver);
    }

    Touch& touch = touches[known - deviceFingers.begin()];
    if (touch.phase == TouchPhase::Began || touch.IsOver()) {
        return false;
    }
    if (event.action == PointerAction::Down) {
        // The device lost this finger's release. The old touch ends now and the new one begins next frame.
        touch.phase = TouchPhase::Canceled;
        return false;
    }
    if (event.action == PointerAction::Up) {
        touch.phase = TouchPhase::Ended;
    } else if (event.position != touch.position) {
        touch.phase = TouchPhase::Moved;
    }
    // Adds up over the frame: moves from x 0 to 3 and then to 5 give a delta of 5.
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    return true;
}

void Input::BeginTouch(const FingerEvent& event)
{
    // With 0 and 2 in use the new finger gets 1. A touch that ended in this frame still holds its
    // number.
    int fingerId = 0;
    while (std::ranges::find(touches, fingerId, &Touch::fingerId) != touches.end()) {
        ++fingerId;
    }
    touches.push_back({.fingerId = fingerId, .phase = TouchPhase::Began, .position = event.position});
    deviceFingers.push_back(event.finger);
}

bool Input::TryApply(const MouseEvent& event)
{
    // A press or release is reported where it happened, so the mouse stays there for the frame.
    if (mouseButton.changed) {
        return false;
    }
    if (event.action != PointerAction::Move) {
        mouseButton.TrySet(event.action == PointerAction::Down);
    }
    mousePosition = event.position;
    return true;
}

bool Input::TryApply(const KeyEvent& event)
{
    return event.key == Key::None || StateOf(event.key).TrySet(event.down);
}

bool Input::TryApply(const InterruptEvent&)
{
    const auto hasBegun = [](const Touch& touch) { return touch.phase == TouchPhase::Began; };
    // A press made in this frame must be seen before it is cancelled. Past this check no button is
    // both held and changed, so the calls to TrySet below cannot be refused.
    if (mouseButton.Pressed() || std::ranges::any_of(keys, &ButtonState::Pressed) ||
        std::ranges::any_of(touches, hasBegun)) {
        return false;
    }
    for (Touch& touch : touches) {
        if (!touch.IsOver()) {
            touch.phase = TouchPhase::Canceled;
        }
    }
    for (ButtonState& key : keys) {
        key.TrySet(false);
    }
    mouseCanceled = mouseCanceled || mouseButton.held;
    mouseButton.TrySet(false);
    return true;
}

void Input::ListPointers(Vec2 mouseDelta)
{
    pointers = touches;
    Touch mouse{.fingerId = kMouseFingerId, .position = mousePosition, .delta = mouseDelta};
    if (mouseButton.Pressed()) {
        // The way to the place of the press is not part of a drag.
        mouse.delta = {};
    } else if (mouseButton.Released()) {
        mouse.phase = mouseCanceled ? TouchPhase::Canceled : TouchPhase::Ended;
    } else if (mouseButton.held) {
        mouse.phase = mouseDelta == Vec2() ? TouchPhase::Stationary : TouchPhase::Moved;
    } else {
        return;
    }
    pointers.push_back(mouse);
}

}  // namespace nightjar
