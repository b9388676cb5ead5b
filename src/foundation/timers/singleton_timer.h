#pragma once

#include "foundation/singletons/singleton_mono.h"

#include <functional>
#include <memory>

namespace nightjar::inline Zantric {

class TimerHandle;

/// The scene's clock for delayed calls: `SingletonTimer::AddTimer(0.5f, [this] { Explode(); })`.
///
/// A callback runs even if its receiver has been destroyed meanwhile, whose memory lasts as long as the level does.
/// Pending timers end with the scene. A fault in one callback does not hold up the others.
class SingletonTimer : public SingletonMono<SingletonTimer> {
public:
    /// One delayed call, shared between the clock and whoever asked for it.
    struct Timer {
        /// Starts it again from zero.
        void Reset();

        Ref<Component> owner;
        std::string ownerName;
        std::function<void()> callBackAction;
        bool enabled = true;    // while off it stands still, and keeps its slot
        bool loop = false;      // a loop restarts from zero, without the overshoot
        float timer = 0;        // seconds gone
        float time = 0;         // it fires once `timer` is beyond this
        bool finished = false;  // it has fired, or never will; its slot is free

        /// Whether timers are to be shown by name in an inspector; none is, so far.
        static inline bool showName = true;
    };

    /// A fault if the scenes hold no timer.
    static TimerHandle AddTimer(float timeDelay, std::function<void()> action, bool looped = false,
                                float startTimer = 0, Ref<Component> owner = {});
    /// Ends this component's timers without running them.
    static void FinishMyTimers(Ref<Component> owner);
    /// Whether its slot has not gone to another timer yet.
    static bool FindTimer(const TimerHandle& timer);

    static void Describe(Type<SingletonTimer>& type);

private:
    void OnFrame() override;
    static void Advance(Timer& timer, float delta);

    List<std::shared_ptr<Timer>> timers;
    bool unscaled = false;
};

/// Keeps a timer's record for as long as the holder likes. The default value holds none, and using that is a fault.
class TimerHandle {
public:
    TimerHandle() = default;

    SingletonTimer::Timer* operator->() const;
    explicit operator bool() const { return timer != nullptr; }
    bool operator==(const TimerHandle&) const = default;

    /// Switches the timer off, if there is one.
    void Disable() const;

private:
    friend class SingletonTimer;
    explicit TimerHandle(std::shared_ptr<SingletonTimer::Timer> timer) : timer(std::move(timer)) {}

    std::shared_ptr<SingletonTimer::Timer> timer;
};

}  // namespace nightjar::inline Zantric
