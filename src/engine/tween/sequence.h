#pragma once

#include "engine/tween/tween.h"

namespace nightjar {

/// Tweens, pauses and callbacks on one timeline, which is itself a tween.
///
///     Sequence::Create(this)
///         .Append(card->TweenScale(1.2f, 0.1f))
///         .Join(card->TweenLocalY(40.0f, 0.3f))
///         .AppendPause(0.5f)
///         .OnComplete([this] { Hide(); });
///
/// A tween that is added belongs to the sequence. It plays by the sequence's clock, and `Tweens::Kill` and its like
/// reach it only through the sequence's target, not through its own. If its own target is destroyed, the rest goes
/// on without it. An ease on the sequence bends the whole timeline, but never makes it run backwards.
class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;

    /// The sequence ends with `target`, which may be null.
    static Sequence Create(const Tracked* target);

    /// Starts when everything before it has ended. It must be new, and must not loop for ever.
    Sequence Append(const Tween& tween) const;

    /// Starts together with the last tween, pause or callback that was appended.
    Sequence Join(const Tween& tween) const;

    Sequence AppendPause(float seconds) const;
    Sequence AppendCallback(Callback callback) const;

private:
    explicit Sequence(Tween tween) : Tween(std::move(tween)) {}

    Sequence Add(const Tween& tween, bool joins) const;
};

}  // namespace nightjar
