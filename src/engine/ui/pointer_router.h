#pragma once

#include "engine/input/touch.h"
#include "engine/scene/object.h"
#include "engine/ui/pointer.h"

namespace nightjar {

/// Turns the frame's touches into calls of pointer and drag listeners, each a fault boundary.
///
/// A pointer that goes down picks the object that it presses and the one that it may drag, and stays with them until
/// it lifts. Once it has moved far enough the drag begins, which cancels the press unless both are on one object.
class PointerRouter {
public:
    void Route(std::span<const Touch> touches);

    /// Whether a pointer of this frame, or the one of this id, went down on a graphic that catches it.
    bool HasCaught(std::optional<int> pointerId) const;

private:
    struct Press {
        Pointer pointer;
        Ref<Object> pressed;
        Ref<Object> dragged;
        List<Ref<PointerListener>> pointerListeners;
        List<Ref<DragListener>> dragListeners;
        bool caught = false;
        bool dragging = false;
        bool over = false;
    };

    static Press Begin(const Touch& touch);
    static void BeginDrag(Press& press);
    static void Move(Press& press);
    static void End(Press& press, bool canceled);
    static void Release(Press& press, bool canceled);
    static void NoteWhetherOver(Press& press);

    std::vector<Press> presses;
};

}  // namespace nightjar
