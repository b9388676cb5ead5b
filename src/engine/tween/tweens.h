#pragma once

#include "engine/base/service.h"
#include "engine/tween/tween.h"

#include <memory>
#include <vector>

namespace nightjar {

/// Plays all tweens and sequences, in the order they were made, and finds them by their target.
class Tweens : public Service<Tweens> {
public:
    // Like the methods of `Tween`, for all that `target` has at the time of the call.
    static void Kill(const Tracked* target);
    static void Complete(const Tracked* target);
    static void Rewind(const Tracked* target);
    static bool IsTweening(const Tracked* target);

    /// For `StartTween` and `Sequence`.
    static Tween Play(std::shared_ptr<Playback> playback);

    /// The frame's tween step. What a callback starts here first moves in the next one.
    void Update(float delta, float unscaledDelta);

    /// Drops what has no living target, before the level's memory is freed. A tween on an asset plays on, so
    /// that a shared material is not left half faded, but loses its callbacks, which belong to the level.
    void LeaveLevel();

private:
    static std::vector<std::shared_ptr<Playback>> PlaybacksOf(const Tracked* target);

    std::vector<std::shared_ptr<Playback>> playing;
};

}  // namespace nightjar
