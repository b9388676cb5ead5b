/*
 * Answers with the real touches if there are any, and otherwise with one touch made from the last
 * pointer. The made touch is rewritten from the pointer on each call, so repeated calls do not
 * advance it.
 */
#include "foundation/input/input_helper.h"

#include "engine/input/input.h"
#include "foundation/logging/dlog.h"

namespace nightjar::inline Zantric {
namespace {

constexpr DLog::Heading kHeading{.level = DLog::Level::UltraVerbose, .filter = DLog::kInputTag};

void Follow(TouchCreator& finger, const Touch& mouse)
{
    finger.SetPosition(mouse.position);
    if (mouse.phase == TouchPhase::Began) {
        DLog::Log(kHeading, "Mouse pressed");
        finger.SetPhase(TouchPhase::Began);
        // Movement from before the press must not count as a drag.
        finger.SetDeltaPosition({});
        return;
    }
    if (mouse.IsOver()) {
        DLog::Log(kHeading, "Mouse unpressed");
    }
    // A button held still also reports `Moved`, with whatever delta the pointer has.
    finger.SetPhase(mouse.IsOver() ? TouchPhase::Ended : TouchPhase::Moved);
    finger.SetDeltaPosition(mouse.delta);
}

}  // namespace

List<Touch> InputHelper::GetTouches()
{
    const std::span<const Touch> fingers = Input::Touches();
    if (const auto taps = std::ranges::count(fingers, TouchPhase::Began, &Touch::phase); taps > 0) {
        DLog::Log(kHeading, "{} taps detected", taps);
    }
    if (!fingers.empty()) {
        return {fingers.begin(), fingers.end()};
    }
    if (Input::Pointers().empty()) {
        // Dropping the finger makes the next press start from a fresh one.
        lastFakeTouch.reset();
        return {};
    }
    if (!lastFakeTouch) {
        lastFakeTouch.emplace();
    }
    Follow(*lastFakeTouch, Input::Pointers().back());
    return {lastFakeTouch->Create()};
}

}  // namespace nightjar::inline Zantric
