#pragma once

#include "engine/base/event.h"
#include "engine/base/service.h"

namespace nightjar {

/// The running program as the system sees it: in front, suspended, or on its way out.
class Program : public Service<Program> {
public:
    /// Asks the main loop to end once this frame is complete.
    static void Quit() { Instance().quitting = true; }
    static bool IsQuitting() { return Instance().quitting; }
    static void CancelQuit() { Instance().quitting = false; }

    /// Minimised, or behind another app on a phone. No frames run meanwhile.
    static bool IsSuspended() { return Instance().suspended; }
    static void SetSuspended(bool value);
    static Event<bool>& EventSuspendedChanged() { return Instance().suspendedChanged; }

    static bool HasFocus() { return Instance().focused; }
    static void SetFocus(bool value);
    static Event<bool>& EventFocusChanged() { return Instance().focusChanged; }

private:
    bool quitting = false;
    bool suspended = false;
    bool focused = true;
    Event<bool> suspendedChanged;
    Event<bool> focusChanged;
};

}  // namespace nightjar
