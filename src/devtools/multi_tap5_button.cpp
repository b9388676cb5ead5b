/*
 * Counts quick taps and passes on a click only when enough have come in a row; OnClick then opens
 * the debug dialog.
 */
#include "devtools/multi_tap5_button.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "publisher/publishers.h"

namespace nightjar {

NIGHTJAR_CLASS(MultiTap5Button);

void MultiTap5Button::Describe(Type<MultiTap5Button>& type)
{
    type.Extends<Button>();
    type.Method("OnClick", &MultiTap5Button::OnClick);
}

void MultiTap5Button::OnPointerClick(const Pointer& /*pointer*/)
{
    const auto now = static_cast<float>(Time::RealNow());
    // The gap is measured from the previous tap, not the first, so five taps 0.4 s apart count
    // although they span 1.6 s.
    if (now - _lastTap > ResetTime) {
        _tapCount = 0;
    }
    _lastTap = now;
    ++_tapCount;
    if (_tapCount == RequiredTapCount) {
        Click();
        _tapCount = 0;
    }
}

void MultiTap5Button::OnClick()
{
    Publishers::B().OpenDebugDialog();
}

}  // namespace nightjar
