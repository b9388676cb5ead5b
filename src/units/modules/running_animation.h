#pragma once

#include "engine/animation/animator.h"
#include "units/enemies/module_fsm.h"

#include <cmath>

namespace nightjar {

/// Sets the legs of a runner going or stops them. `speed` is a share of the animations' own pace, which never drops
/// below a fifth.
inline void SetRunnerAnimation(Animator& animator, bool running, float speed)
{
    constexpr float kSlowestAnimation = 0.2f;
    animator.SetBool(ModuleFSM::ANIMATOR_WALKING, running);
    animator.SetSpeed(std::max(std::sqrt(speed), kSlowestAnimation));
}

}  // namespace nightjar
