/*
 * Keeps a record for each finger from its down to its up and turns touch phases into listener
 * calls. The down finds the touched graphic and, above it, the nearest objects that listen for
 * presses and for drags; later touches with the same id work on that record. A press ends either
 * when a drag on another object takes it over or when the finger lifts, and its emptied listener
 * list marks that it has ended.
 */
#include "engine/ui/pointer_router.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"

namespace nightjar {
namespace {

constexpr float kTapSlack = 24;  // reference units that a finger may wander before it drags

// Asked again during a press, since a listener may vanish or be switched off between down and up.
template <class Listener>
bool IsRunning(const Ref<Listener>& listener)
{
    return listener && listener.template As<Component>()->IsRunning();
}

/// The nearest object, from `start` upwards, that has enabled listeners of this kind; and those.
template <class Listener>
Ref<Object> FindListeners(const Object& start, List<Ref<Listener>>& listeners)
{
    for (Ref<Transform> above = start.GetTransform(); above; above = above->Parent()) {
        listeners = above->GetAll<Listener>();
        // Disabled listeners go before the test for emptiness, so an object whose listeners are
        // all off is passed over and the search climbs on.
        std::erase_if(listeners, std::not_fn(IsRunning<Listener>));
        if (!listeners.empty()) {
            return above->GetObject();
        }
    }
    return {};
}

// Looks at each reference just before its call, as an earlier callback may have emptied it. It
// does not ask whether the listener is enabled, so one switched off during a press still gets its
// up.
template <class Listener>
void Tell(const List<Ref<Listener>>& listeners, void (Listener::*callback)(const Pointer&), const Pointer& pointer)
{
    for (const Ref<Listener>& listener : listeners) {
        if (listener) {
            Guarded(listener.template As<Component>().Get(), "a touch", [&] { (listener.Get()->*callback)(pointer); });
        }
    }
}

}  // namespace

void PointerRouter::Route(std::span<const Touch> touches)
{
    // Finished presses stay until the next call, so that HasCaught still answers for a finger that
    // lifted in this frame.
    std::erase_if(presses, [](const Press& press) { return press.over; });
    for (const Touch& touch : touches) {
        if (touch.phase == TouchPhase::Began) {
            presses.push_back(Begin(touch));
            continue;
        }
        const auto press = std::ranges::find(presses, touch.fingerId, [](const Press& p) { return p.pointer.id; });
        if (press == presses.end()) {
            continue;
        }
        // The exchange stores the new position and yields the old one: from (100, 50) to (130, 50)
        // the delta is (30, 0).
        press->pointer.delta = touch.position - std::exchange(press->pointer.position, touch.position);
        if (press->pointer.delta != Vec2()) {
            Move(*press);
        }
        // Runs after Move, so travel in the finger's last frame can still start a drag before the
        // release.
        if (touch.IsOver()) {
            End(*press, touch.phase == TouchPhase::Canceled);
        }
    }
}

bool PointerRouter::HasCaught(std::optional<int> pointerId) const
{
    return std::ranges::any_of(presses, [pointerId](const Press& press) {
        // Without an id each press is compared with its own, so `caught` alone decides.
        return press.caught && pointerId.value_or(press.pointer.id) == press.pointer.id;
    });
}

PointerRouter::Press PointerRouter::Begin(const Touch& touch)
{
    Press press;
    press.pointer = {.id = touch.fingerId, .position = touch.position, .pressPosition = touch.position};
    const Ref<Graphic> graphic = Interface::GraphicAt(touch.position);
    if (!graphic) {
        // The press is recorded even when it hits nothing; its empty lists make the later phases
        // call nobody.
        return press;
    }
    press.caught = true;
    press.pressed = FindListeners(graphic->GetObject(), press.pointerListeners);
    press.dragged = FindListeners(graphic->GetObject(), press.dragListeners);

    const bool dragsAtOnce =
        std::ranges::any_of(press.dragListeners, [](const Ref<DragListener>& each) { return each->DragsAtOnce(); });
    // When the drag starts at once, the listeners of another object are dropped before the down,
    // so they hear neither a down nor an up.
    if (dragsAtOnce && press.pressed != press.dragged) {
        press.pointerListeners.clear();
    }
    press.pointer.overPressed = !press.pointerListeners.empty();
    Tell(press.pointerListeners, &PointerListener::OnPointerDown, press.pointer);
    if (dragsAtOnce) {
        BeginDrag(press);
    }
    return press;
}

void PointerRouter::BeginDrag(Press& press)
{
    press.dragging = true;
    // The other object's up comes before the drag begins. If both are one object the press lives
    // on, and a click may still follow the drag.
    if (press.pressed != press.dragged) {
        Release(press, true);
    }
    Tell(press.dragListeners, &DragListener::OnDragBegin, press.pointer);
}

void PointerRouter::Move(Press& press)
{
    // If all drag listeners are switched off, no drag starts and OnDrag pauses, but End still
    // reports the end of a drag that had begun.
    const bool draggable = std::ranges::any_of(press.dragListeners, IsRunning<DragListener>);
    // Measured straight from the press position, so trembling on the spot does not add up. At 2
    // pixels per unit the slack is 48 pixels.
    const float travelled = Distance(press.pointer.pressPosition, press.pointer.position);
    if (draggable && !press.dragging && travelled >= kTapSlack * Canvas::PixelsPerUnit()) {
        BeginDrag(press);
    }
    NoteWhetherOver(press);
    if (draggable && press.dragging) {
        Tell(press.dragListeners, &DragListener::OnDrag, press.pointer);
    }
}

void PointerRouter::End(Press& press, bool canceled)
{
    press.over = true;
    // Needed even if the finger kept still, because the interface may have moved beneath it, and
    // the click depends on the answer.
    NoteWhetherOver(press);
    Release(press, canceled);
    if (press.dragging) {
        press.pointer.canceled = canceled;
        Tell(press.dragListeners, &DragListener::OnDragEnd, press.pointer);
    }
}

void PointerRouter::Release(Press& press, bool canceled)
{
    // Emptied before any call, so a press that a drag has canceled gets no second up from End.
    const List<Ref<PointerListener>> listeners = std::exchange(press.pointerListeners, {});
    Pointer pointer = press.pointer;
    // A press with no listener still enabled counts as canceled, which rules out the click.
    pointer.canceled = canceled || !std::ranges::any_of(listeners, IsRunning<PointerListener>);
    Tell(listeners, &PointerListener::OnPointerUp, pointer);
    if (pointer.overPressed && !pointer.canceled) {
        Tell(listeners, &PointerListener::OnPointerClick, pointer);
    }
}

void PointerRouter::NoteWhetherOver(Press& press)
{
    if (press.pointerListeners.empty()) {
        return;
    }
    const Ref<Graphic> graphic = Interface::GraphicAt(press.pointer.position);
    // Goes by the hierarchy: a graphic on a child still counts as over, while another object's
    // graphic at that point does not.
    const bool over = graphic && press.pressed && graphic->GetTransform().IsUnder(press.pressed->GetTransform());
    // The exchange limits the exit to the moment of sliding off. Sliding back on is noted without
    // a call and makes a click possible again.
    if (std::exchange(press.pointer.overPressed, over) && !over) {
        Tell(press.pointerListeners, &PointerListener::OnPointerExit, press.pointer);
    }
}

}  // namespace nightjar
