#include "engine/animation/animations.h"

#include "engine/animation/aim_solver.h"
#include "engine/animation/animator.h"
#include "engine/animation/rotation_constraint.h"
#include "engine/scene/time.h"

namespace nightjar {

void Animations::RunAnimators()
{
    animators.Run("animation", [](Animator& animator) { animator.Update(Time::Delta()); });
}

void Animations::RunSolvers()
{
    aimSolvers.Run("aiming", [](AimSolver& solver) { solver.Update(Time::Delta()); });
    constraints.Run("a constraint", [](RotationConstraint& constraint) { constraint.Update(); });
}

}  // namespace nightjar
