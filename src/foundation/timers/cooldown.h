#pragma once

#include "foundation/timers/singleton_timer.h"

namespace nightjar::inline Zantric {

/// Is not ready from `Set` until `time` seconds later. Content writes just the seconds.
class Cooldown {
public:
    Cooldown() = default;
    explicit Cooldown(Ref<Component> owner) : _owner(owner) {}
    Cooldown(float time, Ref<Component> owner, bool ready = true);
    ~Cooldown() { Cancel(); }
    Cooldown(const Cooldown&) = delete;
    Cooldown& operator=(const Cooldown&) = delete;

    bool Ready() const { return _ready; }
    /// Whether it is counting.
    bool IsSet() const { return _timer && _timer->enabled && _timer->time > 0; }
    /// From 0 to 1 while it counts, and otherwise 1.
    float GetReadiness() const;

    /// Starts counting, or starts again from zero.
    void Set();
    /// Stops counting, and stays not ready until a later `Set` has run out.
    void Cancel();
    /// Pauses the count.
    void Stop() { _timer.Disable(); }
    void Unstop();

    static void Describe(Type<Cooldown>& type);

    float time = 0;

private:
    Ref<Component> _owner;
    TimerHandle _timer;
    bool _ready = true;
};

}  // namespace nightjar::inline Zantric
