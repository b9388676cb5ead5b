#include "engine/tween/playback.h"

namespace nightjar {

Playback::Playback(const Tracked* target, Ease ease)
    : settings{.ease = ease}, target(target), hasTarget(target != nullptr)
{}

void Playback::Listen(Event<>& event, Tween::Callback callback)
{
    if (callback) {
        event.AddUnowned([this, callback = std::move(callback)] {
            if (IsAlive()) {
                Guarded(Target(), "tween callback", callback);
            }
        });
    }
}

double Playback::Length() const
{
    return IsEndless() ? kInfinity : settings.delay + RoundLength() * settings.rounds;
}

void Playback::PlayTo(double time)
{
    if (!IsActive()) {
        return;
    }
    elapsed = time;
    if (time < settings.delay) {
        return;
    }
    if (!started) {
        started = true;
        Begin();
        EventStarted.Raise();
    }

    // Rounds without length all happen at once.
    const double length = RoundLength();
    const double roundsPlayed = length > 0.0 ? (time - settings.delay) / length : 0.0;
    const auto hasNextRound = [this] { return IsEndless() || round + 1 < settings.rounds; };
    while (IsActive() && hasNextRound() && roundsPlayed >= static_cast<double>(round + 1)) {
        TurnRound();
        ++round;
    }
    if (!IsActive()) {
        return;
    }

    const bool ends = !IsEndless() && time >= Length();
    const bool showsEnd = ends || length == 0.0;
    finished = ends;
    if (ends) {
        round = settings.rounds - 1;
    }
    Show(Progress(showsEnd ? 1.0f : static_cast<float>(roundsPlayed - static_cast<double>(round))));
    EventUpdated.Raise();
    if (ends) {
        EventCompleted.Raise();
        if (!isMember) {
            Kill();
        }
    }
}

void Playback::Reset()
{
    if (started && IsAlive()) {
        started = false;
        finished = false;
        round = 0;
        ShowStart();
    }
}

void Playback::Complete()
{
    if (IsEndless()) {
        Kill();
    } else {
        PlayTo(kInfinity);
    }
}

void Playback::Rewind()
{
    Reset();
    Kill();
}

void Playback::ForgetCallbacks()
{
    EventStarted.Clear();
    EventUpdated.Clear();
    EventCompleted.Clear();
}

float Playback::Progress(float share) const
{
    if (settings.loopMode == LoopMode::Yoyo && round % 2 == 1) {
        share = 1.0f - share;
    }
    if (!settings.curve.IsEmpty()) {
        return settings.curve.Evaluate(share * settings.curve.EndTime());
    }
    ElasticSwing swing{.amplitude = settings.amplitude};
    if (settings.period > 0.0f && RoundLength() > 0.0) {
        swing.period = static_cast<float>(settings.period / RoundLength());
    }
    return Eased(settings.ease, share, swing);
}

}  // namespace nightjar
