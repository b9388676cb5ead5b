#pragma once

#include "engine/tween/tween.h"

#include <functional>

namespace nightjar {

/// A knock in one direction that swings to and fro and dies away.
struct Punch {
    Vec3 reach;
    int swingsPerSecond = 10;
    float elasticity = 1.0f;  // how far it swings back past its rest: 0 not at all, 1 fully
};

/// A rattle in changing directions that dies away.
struct Shake {
    float strength = 1.0f;
    int swingsPerSecond = 10;
    float randomness = 90.0f;  // degrees by which a swing may stray from straight back
};

/// Takes the last offset out of a value and puts the next one in.
using OffsetWriter = std::function<void(Vec3 last, Vec3 next)>;

// These add to whatever the value is, so several at once still leave it where they found it.
Tween StartPunch(const Tracked* target, const Punch& punch, float seconds, OffsetWriter write);
Tween StartShake(const Tracked* target, const Shake& shake, float seconds, OffsetWriter write);

}  // namespace nightjar
