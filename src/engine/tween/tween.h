#pragma once

#include "engine/base/tracked.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "engine/tween/ease.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace nightjar {

class Playback;

enum class LoopMode {
    Restart,
    Yoyo,  ///< every second round runs backwards; not for sequences
};

/// A handle to a change that plays out over time. It is cheap to copy and need not be kept. Every call on one that
/// is empty, or whose tween is over, does nothing.
///
/// A tween first moves at the next tween step, so it can be set up after it is made. It reads its start value when
/// its delay is over, takes no notice of whether its target is active, and ends silently with its target. While two
/// change one value, the later one wins.
class Tween {
public:
    using Callback = std::function<void()>;

    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<Playback> playback) : playback(std::move(playback)) {}

    /// Out-quad unless set; linear for a sequence.
    Tween SetEase(Ease ease) const;

    /// For the elastic eases. `period` is in seconds; 0 gives the usual three tenths of the tween's length.
    Tween SetEase(Ease ease, float amplitude, float period = 0.0f) const;

    /// The curve, up to its last key, is stretched over the tween's length. An empty one changes nothing.
    Tween SetEase(Curve curve) const;

    /// Comes once, before the first round.
    Tween SetDelay(float seconds) const;

    /// `rounds` counts the first one too, and may be `kForever`.
    Tween SetLoops(int rounds, LoopMode mode = LoopMode::Restart) const;

    /// Plays in real time, and so also while the game is paused.
    Tween SetUnscaled(bool unscaled = true) const;

    // Each call adds a callback. An empty one is skipped.
    Tween OnStart(Callback callback) const;
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Whether it is playing or waiting to.
    bool IsActive() const;

    /// Ends it where it is, without callbacks.
    void Kill() const;

    /// Jumps to the end, with every callback that is still due. One that loops for ever is only killed.
    void Complete() const;

    /// Puts back the start values and ends it, without callbacks. This still works inside its `OnComplete`.
    void Rewind() const;

protected:
    std::shared_ptr<Playback> Lock() const { return playback.lock(); }

private:
    friend class Sequence;

    std::weak_ptr<Playback> playback;
};

/// Shows a change as it is when it has come so far: 0 is its start and 1 its end, and some eases go beyond both.
using TweenMotion = std::function<void(float progress)>;

/// What all tweens are made from. `begin` is called when the delay is over, to read the start values. Neither it nor
/// the motion is called once `target` is gone, so both may hold it by pointer. Without a target the tween lasts until
/// the level is left, at the most.
Tween StartTween(const Tracked* target, float seconds, std::function<TweenMotion()> begin);

/// The value that a tween shows on its way. It arrives exactly.
template <class Value>
Value TweenedValue(const Value& from, const Value& to, float progress)
{
    if (progress == 0.0f || progress == 1.0f) {
        return progress == 0.0f ? from : to;
    }
    if constexpr (std::is_same_v<Value, int>) {
        return RoundToInt(LerpUnclamped(static_cast<float>(from), static_cast<float>(to), progress));
    } else if constexpr (std::is_same_v<Value, Quat>) {
        return SlerpUnclamped(from, to, progress);
    } else {
        return LerpUnclamped(from, to, progress);
    }
}

/// Tweens a float, int, vector, colour or rotation of `target`, which `get()` reads and `set(value)` writes.
template <class Getter, class Setter>
Tween TweenValue(const Tracked* target, const Getter& get, const Setter& set,
                 const std::decay_t<std::invoke_result_t<Getter>>& to, float seconds)
{
    return StartTween(target, seconds, [get, set, to] {
        return [from = get(), set, to](float progress) { set(TweenedValue(from, to, progress)); };
    });
}

}  // namespace nightjar
