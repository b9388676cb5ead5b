/*
 * Plays a motion function over time, and lets a handle change or end the playback behind it.
 * StartTween gives the new playback to Tweens, whose list owns it, while the returned handle holds
 * only a weak pointer. The handle's methods therefore lock first and do nothing if the playback is
 * gone. The setters write into its settings and return the handle, so that calls can be chained.
 */
#include "engine/tween/tween.h"

#include "engine/tween/playback.h"
#include "engine/tween/tweens.h"

#include <algorithm>

namespace nightjar {

namespace {

class MotionPlayback final : public Playback {
public:
    // A negative length becomes 0, and so does NaN, because the comparison is false for it.
    MotionPlayback(const Tracked* target, float seconds, std::function<TweenMotion()> begin)
        : Playback(target, Ease::OutQuad), seconds(seconds > 0.0f ? seconds : 0.0f), begin(std::move(begin))
    {}

private:
    double RoundLength() const override { return seconds; }

    // The start values are read only once, so that every round of a looping sequence looks the same.
    void Begin() override
    {
        // If `begin` faults, `motion` stays empty and the tween is killed.
        if (!motion) {
            KillOnFault([this] { motion = begin(); });
        }
    }

    void Show(float progress) override
    {
        KillOnFault([this, progress] { motion(progress); });
    }

    void ShowStart() override { Show(0.0f); }

    template <class Action>
    void KillOnFault(Action action)
    {
        // A motion that faults once ends its tween, rather than faulting again at every step.
        if (!Guarded(Target(), "tween", action)) {
            Kill();
        }
    }

    float seconds;
    std::function<TweenMotion()> begin;
    TweenMotion motion;
};

}  // namespace

Tween StartTween(const Tracked* target, float seconds, std::function<TweenMotion()> begin)
{
    return Tweens::Play(std::make_shared<MotionPlayback>(target, seconds, std::move(begin)));
}

Tween Tween::SetEase(Ease ease) const
{
    // Also puts amplitude and period back to their defaults, whatever an earlier call had set.
    return SetEase(ease, ElasticSwing().amplitude);
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const
{
    if (const auto playing = Lock()) {
        playing->settings.ease = ease;
        playing->settings.amplitude = amplitude;
        playing->settings.period = period;
        // Drops a curve set earlier, so that the named ease takes effect.
        playing->settings.curve = Curve();
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const
{
    if (const auto playing = Lock()) {
        playing->settings.curve = std::move(curve);
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    if (const auto playing = Lock()) {
        playing->settings.delay = seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween Tween::SetLoops(int rounds, LoopMode mode) const
{
    if (const auto playing = Lock()) {
        // Checked before anything is written, so a refused call leaves the settings as they were.
        if (mode == LoopMode::Yoyo && !playing->CanRunBackwards()) {
            throw Fault("a sequence cannot run backwards");
        }
        // kForever is -1 and must be tested first, or the lower limit would turn it into 1. Other
        // counts below 1, such as 0 or -5, play one round.
        playing->settings.rounds = rounds == kForever ? kForever : std::max(rounds, 1);
        playing->settings.loopMode = mode;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const
{
    if (const auto playing = Lock()) {
        playing->settings.unscaled = unscaled;
    }
    return *this;
}

Tween Tween::OnStart(Callback callback) const
{
    if (const auto playing = Lock()) {
        playing->Listen(playing->EventStarted, std::move(callback));
    }
    return *this;
}

Tween Tween::OnUpdate(Callback callback) const
{
    if (const auto playing = Lock()) {
        playing->Listen(playing->EventUpdated, std::move(callback));
    }
    return *this;
}

Tween Tween::OnComplete(Callback callback) const
{
    if (const auto playing = Lock()) {
        playing->Listen(playing->EventCompleted, std::move(callback));
    }
    return *this;
}

bool Tween::IsActive() const
{
    const auto playing = Lock();
    return playing && playing->IsActive();
}

void Tween::Kill() const
{
    if (const auto playing = Lock()) {
        playing->Kill();
    }
}

void Tween::Complete() const
{
    // The locked pointer keeps the playback alive during the call, even if a callback leads to its
    // removal from the list.
    if (const auto playing = Lock()) {
        playing->Complete();
    }
}

void Tween::Rewind() const
{
    if (const auto playing = Lock()) {
        playing->Rewind();
    }
}

}  // namespace nightjar
