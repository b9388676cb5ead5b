#include "foundation/input/input_helper.h"

#include "engine/input/input.h"
#include "foundation/logging/dlog.h"

namespace nightjar::inline Zantric {
namespace {

constexpr DLog::Heading kHeading{.level = DLog::Level::UltraVerbose, .filter = DLog::kInputTag};

Touch AsFinger(const Touch& mouse)
{
    TouchCreator finger;
    finger.SetPosition(mouse.position);
    if (mouse.phase == TouchPhase::Began) {
        DLog::Log(kHeading, "Mouse pressed");
        return finger.Create();
    }
    if (mouse.IsOver()) {
        DLog::Log(kHeading, "Mouse unpressed");
    }
    finger.SetPhase(mouse.IsOver() ? TouchPhase::Ended : TouchPhase::Moved);
    finger.SetDeltaPosition(mouse.delta);
    return finger.Create();
}

}  // namespace

List<Touch> InputHelper::GetTouches()
{
    const std::span<const Touch> fingers = Input::Touches();
    if (const auto taps = std::ranges::count(fingers, TouchPhase::Began, &Touch::phase); taps > 0) {
        DLog::Log(kHeading, "{} taps detected", taps);
    }
    if (fingers.empty() && !Input::Pointers().empty()) {
        return {AsFinger(Input::Pointers().back())};
    }
    return {fingers.begin(), fingers.end()};
}

}  // namespace nightjar::inline Zantric
