#pragma once

#include "engine/base/event.h"
#include "engine/tween/tween.h"

#include <cstdint>

namespace nightjar {

/// The clockwork behind a `Tween` or a `Sequence`: delay, rounds, ease and callbacks. The game never sees it.
///
/// It waits out its delay, plays its rounds, and is finished. One that plays on its own is then killed; a member of a
/// sequence stays, since the sequence may reset it. Any callback may kill or complete it, so its state is checked
/// again after each, and whoever calls in here holds a share of it meanwhile.
class Playback {
public:
    struct Settings {
        Ease ease = Ease::Linear;
        float amplitude = 1.0f;
        float period = 0.0f;  // seconds
        Curve curve;          // takes the place of `ease` unless it is empty
        float delay = 0.0f;   // seconds
        int rounds = 1;
        LoopMode loopMode = LoopMode::Restart;
        bool unscaled = false;
    };

    Settings settings;
    Event<> EventStarted;
    Event<> EventUpdated;
    Event<> EventCompleted;

    Playback(const Tracked* target, Ease ease);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    virtual ~Playback() = default;

    /// Adds a callback to one of the three events, inside a fault boundary of its own.
    void Listen(Event<>& event, Tween::Callback callback);

    const Tracked* Target() const { return target.Get(); }
    bool IsAlive() const { return !killed && (!hasTarget || target); }
    bool IsActive() const { return IsAlive() && !finished; }
    bool IsEndless() const { return settings.rounds == Tween::kForever; }
    bool HasStarted() const { return started; }
    bool IsMember() const { return isMember; }
    virtual bool CanRunBackwards() const { return true; }

    /// In seconds, with the delay and all rounds.
    double Length() const;

    /// From now on a sequence decides what time it is.
    void BecomeMember() { isMember = true; }

    void Advance(float seconds) { PlayTo(elapsed + seconds); }

    /// Plays everything up to `time`, which counts from the start of the delay.
    void PlayTo(double time);

    /// Puts back the start values, ready to play again.
    void Reset();

    virtual void Kill() { killed = true; }
    void Complete();
    void Rewind();

    /// Lets go of everything that may point into the level that is being left.
    virtual void ForgetCallbacks();

protected:
    virtual double RoundLength() const = 0;
    virtual void Begin() {}
    virtual void Show(float progress) = 0;
    virtual void ShowStart() = 0;

    /// Called between two rounds.
    virtual void TurnRound() {}

private:
    /// The eased progress after a share of the present round.
    float Progress(float share) const;

    Ref<const Tracked> target;
    bool hasTarget;
    double elapsed = 0.0;  // a float would stutter in a tween that has looped for hours
    std::int64_t round = 0;
    bool started = false;
    bool finished = false;
    bool killed = false;
    bool isMember = false;
};

}  // namespace nightjar
