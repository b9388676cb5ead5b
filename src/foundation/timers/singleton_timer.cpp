#include "foundation/timers/singleton_timer.h"

#include "engine/base/type_name.h"
#include "engine/scene/time.h"
#include "foundation/logging/dlog.h"

namespace nightjar::inline Zantric {
namespace {

DLog::Heading HeadingOf(const SingletonTimer::Timer& timer)
{
    return {DLog::Level::UltraVerbose, timer.owner.Get(), DLog::kTimerTag};
}

}  // namespace

NIGHTJAR_CLASS(SingletonTimer);

void SingletonTimer::Describe(Type<SingletonTimer>& type)
{
    type.Field("unscaled", &SingletonTimer::unscaled);
}

void SingletonTimer::Timer::Reset()
{
    timer = 0;
    enabled = true;
    finished = false;
}

TimerHandle SingletonTimer::AddTimer(float timeDelay, std::function<void()> action, bool looped, float startTimer,
                                     Ref<Component> owner)
{
    auto& timers = Instance()->timers;
    const Component* charged = owner.Get();
    // Without an owner, the callback's own type is the best name there is: a lambda's says where it was written.
    const std::string ownerName = charged ? TypeName(typeid(*charged)) : TypeName(action.target_type());
    const auto added = std::make_shared<Timer>(Timer{.owner = owner,
                                                     .ownerName = ownerName,
                                                     .callBackAction = std::move(action),
                                                     .loop = looped,
                                                     .timer = startTimer,
                                                     .time = timeDelay});
    if (charged) {
        DLog::Log(HeadingOf(*added), "{} has added a timer!", ownerName);
    } else {
        DLog::Log(HeadingOf(*added), "Unknown ({}) has added a timer!", ownerName);
    }

    if (const auto slot = std::ranges::find_if(timers, &Timer::finished); slot != timers.end()) {
        *slot = added;
    } else {
        timers.push_back(added);
    }
    return TimerHandle(added);
}

void SingletonTimer::FinishMyTimers(Ref<Component> owner)
{
    if (!owner) {
        return;
    }
    for (const auto& timer : Instance()->timers) {
        if (timer->owner == owner) {
            timer->finished = true;
        }
    }
}

bool SingletonTimer::FindTimer(const TimerHandle& timer)
{
    return Instance()->timers.Contains(timer.timer);
}

void SingletonTimer::OnFrame()
{
    const float delta = unscaled ? Time::RealDelta() : Time::Delta();
    // A callback may add timers, which can grow the list or take the slot of the very timer that is firing.
    for (int i = 0; i < timers.Count(); ++i) {
        const std::shared_ptr<Timer> held = timers[i];
        Advance(*held, delta);
    }
}

void SingletonTimer::Advance(Timer& timer, float delta)
{
    if (!timer.enabled || timer.finished) {
        return;
    }
    timer.timer += delta;
    if (timer.timer <= timer.time) {
        return;
    }
    if (timer.loop) {
        DLog::Log(HeadingOf(timer), "Timer of {} has looped.", timer.ownerName);
    } else {
        DLog::Log(HeadingOf(timer), "Timer of {} has ended.", timer.ownerName);
        timer.finished = true;
    }
    if (timer.callBackAction) {
        Guarded(timer.owner.Get(), "a timer", timer.callBackAction);
    }
    timer.timer = 0;
}

SingletonTimer::Timer* TimerHandle::operator->() const
{
    if (!timer) {
        ThrowNoneRef(false);
    }
    return timer.get();
}

void TimerHandle::Disable() const
{
    if (timer) {
        timer->enabled = false;
    }
}

}  // namespace nightjar::inline Zantric
