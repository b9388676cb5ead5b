#pragma once

#include "engine/math/rotation.h"

namespace nightjar {

/// How far one animated transform is from its rest: an offset, a turn about its own axes and a scale factor.
struct BonePose {
    Vec3 move;
    Quat turn;
    Vec3 scale{1};
};

/// Inline and without trigonometry, because it runs several times for each bone of each character in each frame.
inline BonePose Mix(const BonePose& from, const BonePose& to, float share)
{
    const float nearSide = glm::dot(from.turn, to.turn) < 0 ? -share : share;
    return {.move = LerpUnclamped(from.move, to.move, share),
            .turn = glm::normalize(from.turn * (1 - share) + to.turn * nearSide),
            .scale = LerpUnclamped(from.scale, to.scale, share)};
}

}  // namespace nightjar
