#pragma once

#include "engine/routines/routine.h"

namespace nightjar::WaitRoutines {

// Routines that wait and then call back: `StartRoutine(WaitRoutines::WaitSecs(2, [this] { Close(); }))`.
// Seconds are scaled, and a missing callback is skipped.

using Callback = std::function<void()>;

/// A millisecond or less is no wait at all.
Routine WaitSecs(float seconds, Callback onFinished);
/// Also calls `onSecondPassed` in each frame that completes a second.
Routine WaitSecs(float duration, Callback onSecondPassed, Callback onFinished);
Routine WaitOneFrame(Callback onFinished);
Routine WaitNFrames(int frames, Callback onFinished);
/// Asks at once, and then every frame until more than `timeout` has gone.
Routine WaitUntil(std::function<bool()> funcToCheck, Callback onSuccess, Callback onFail, float timeout);

}  // namespace nightjar::WaitRoutines
