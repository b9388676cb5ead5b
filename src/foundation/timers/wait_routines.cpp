#include "foundation/timers/wait_routines.h"

#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace nightjar::WaitRoutines {
namespace {

constexpr float kShortestWait = 0.001f;

void Call(const Callback& callback)
{
    if (callback) {
        callback();
    }
}

}  // namespace

Routine WaitSecs(float seconds, Callback onFinished)
{
    if (seconds > kShortestWait) {
        co_await Seconds(seconds);
    }
    Call(onFinished);
}

Routine WaitSecs(float duration, Callback onSecondPassed, Callback onFinished)
{
    for (float timer = 0; timer < duration;) {
        const float before = std::exchange(timer, timer + Time::Delta());
        if (TruncateToInt(before) < TruncateToInt(timer)) {
            Call(onSecondPassed);
        }
        co_await NextFrame();
    }
    Call(onFinished);
}

Routine WaitOneFrame(Callback onFinished)
{
    return WaitNFrames(1, std::move(onFinished));
}

Routine WaitNFrames(int frames, Callback onFinished)
{
    for (int i = 0; i < frames; ++i) {
        co_await NextFrame();
    }
    Call(onFinished);
}

Routine WaitUntil(std::function<bool()> funcToCheck, Callback onSuccess, Callback onFail, float timeout)
{
    float timer = 0;
    while (!funcToCheck()) {
        timer += Time::Delta();
        if (timer > timeout) {
            Call(onFail);
            co_return;
        }
        co_await NextFrame();
    }
    Call(onSuccess);
}

}  // namespace nightjar::WaitRoutines
