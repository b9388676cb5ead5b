/*
 * Holds the two motions that coin counters share, the icon's bump and the climbing number, without
 * keeping any state of its own.
 */
#include "ui/wallet/counter_motion.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace nightjar {
namespace {

constexpr float kPunchScale = 1.2f;
constexpr float kPunchTime = 0.1f;  // seconds

}  // namespace

void PunchIcon(Transform& icon)
{
    // A coin that lands during a bump restarts it from 1.2, so two tweens never pull at one scale.
    Tweens::Kill(&icon);
    icon.SetLocalScale(kPunchScale);
    icon.TweenScale(1, kPunchTime);
}

Routine CountSmoothly(int from, int to, float seconds, std::function<void(int)> show)
{
    // With zero seconds nothing is shown at all, so callers set the final amount themselves
    // afterwards.
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time::Delta();
        show(AmountBetween(from, to, SmoothStep(0, 1, elapsed / seconds)));
        co_await NextFrame();
    }
}

int AmountBetween(int from, int to, float share)
{
    // A float holds whole numbers exactly only up to 16,777,216, hence the doubles. The cast cuts
    // the fraction: half the way from 0 to 5 gives 2.
    return static_cast<int>(std::lerp(static_cast<double>(from), static_cast<double>(to), Clamp01(share)));
}

}  // namespace nightjar
