#include "foundation/timers/cooldown.h"

namespace nightjar::inline Zantric {

Cooldown::Cooldown(float time, Ref<Component> owner, bool ready) : time(time), _owner(owner)
{
    if (!ready) {
        Set();
    }
}

void Cooldown::Describe(Type<Cooldown>& type)
{
    type.Field("time", &Cooldown::time);
    type.Shorthand("time");
}

float Cooldown::GetReadiness() const
{
    return _timer && _timer->time > 0 ? _timer->timer / _timer->time : 1;
}

void Cooldown::Set()
{
    _ready = false;
    if (_timer && SingletonTimer::FindTimer(_timer)) {
        _timer->time = time;
        _timer->Reset();
        return;
    }
    const auto becomeReady = [this] {
        _ready = true;
        _timer = {};
    };
    _timer = SingletonTimer::AddTimer(time, becomeReady, false, 0, _owner);
}

void Cooldown::Cancel()
{
    if (_timer) {
        _timer->enabled = false;
        _timer->finished = true;
        _timer = {};
    }
    _ready = false;
}

void Cooldown::Unstop()
{
    if (_timer) {
        _timer->enabled = true;
    }
}

}  // namespace nightjar::inline Zantric
