#pragma once

#include "engine/base/service.h"
#include "engine/input/input_event.h"
#include "engine/input/touch.h"

#include <array>
#include <deque>
#include <span>
#include <vector>

namespace nightjar {

/// What the player is doing in this frame: touches, the mouse and keys.
///
/// The window and the test driver feed one queue. A frame takes events from it until one would hide an earlier one,
/// such as the release of a finger that has only just gone down, and leaves the rest for the next frame. So however
/// slow the frames, every press and every release has a frame of its own.
class Input : public Service<Input> {
public:
    static constexpr int kMouseFingerId = -1;

    /// The fingers on the screen, oldest first. The mouse is never among them.
    static std::span<const Touch> Touches() { return Instance().touches; }

    /// The touches, and after them the mouse as one more finger from its press to its release.
    static std::span<const Touch> Pointers() { return Instance().pointers; }

    /// While off, a finger that goes down beside another is ignored until it lifts.
    static void SetMultiTouch(bool allowed) { Instance().multiTouch = allowed; }
    static bool IsMultiTouch() { return Instance().multiTouch; }

    static Vec2 MousePosition() { return Instance().mousePosition; }
    static bool MousePressed() { return Instance().mouseButton.Pressed(); }
    static bool MouseHeld() { return Instance().mouseButton.held; }
    static bool MouseReleased() { return Instance().mouseButton.Released(); }

    static bool KeyPressed(Key key) { return Instance().StateOf(key).Pressed(); }
    static bool KeyHeld(Key key) { return Instance().StateOf(key).held; }
    static bool KeyReleased(Key key) { return Instance().StateOf(key).Released(); }

    static void Push(const InputEvent& event) { Instance().queue.push_back(event); }
    static bool HasQueuedEvents() { return !Instance().queue.empty(); }

    /// Ends the last frame's phases and takes this frame's events.
    void BeginFrame();

private:
    struct ButtonState {
        bool held = false;
        bool changed = false;  // in this frame

        bool Pressed() const { return changed && held; }
        bool Released() const { return changed && !held; }
        bool TrySet(bool down);
    };

    // Each returns false, and changes nothing, when the event must wait for the next frame.
    bool TryApply(const FingerEvent& event);
    bool TryApply(const MouseEvent& event);
    bool TryApply(const KeyEvent& event);
    bool TryApply(const InterruptEvent& event);

    void AgeTouches();
    void BeginTouch(const FingerEvent& event);
    void ListPointers(Vec2 mouseDelta);
    ButtonState& StateOf(Key key) { return keys.at(static_cast<std::size_t>(key)); }

    std::deque<InputEvent> queue;
    std::vector<Touch> touches;
    std::vector<std::int64_t> deviceFingers;  // one for each of `touches`
    std::vector<Touch> pointers;
    bool multiTouch = true;
    Vec2 mousePosition;
    ButtonState mouseButton;
    bool mouseCanceled = false;  // in this frame
    std::array<ButtonState, kKeyCount> keys;
};

}  // namespace nightjar
