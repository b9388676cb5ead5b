#pragma once

#include "engine/math/vector.h"
#include "engine/scene/layers.h"

namespace nightjar {

class ParticleSystem;

/// What every blast of a weapon's modification shows and breaks, before it deals its damage.
struct Blast {
    static constexpr float kHeight = 1;  // metres: where every blast goes off

    /// Its flash at `pos`, scaled by `effectScale`, its sound, and whatever in `radius` on `breakMask` breaks in
    /// blasts.
    static void ShowAndBreak(Vec3 pos, float radius, Ref<ParticleSystem> effect, float effectScale,
                             LayerMask breakMask);
};

}  // namespace nightjar
