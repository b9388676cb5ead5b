#pragma once

#include "engine/scene/transform.h"

namespace nightjar {

/// Turns a chain of bones, on top of their animation, until something that they carry points at a target.
///
/// It runs after the after-frame steps while it is enabled. The chain swivels about the world's up and then tilts, so
/// that a target behind the figure twists it round and never folds it over.
class AimSolver : public Component {
public:
    /// After each solve, while the bones are where they will be drawn.
    Event<> EventSolved;

    Ref<Transform> Target() const { return target; }
    void SetTarget(Ref<Transform> newTarget) { target = newTarget; }

    /// What is to point at the target: a muzzle, or a face.
    Ref<Transform> Aimed() const { return aimed; }
    void SetAimed(Ref<Transform> newAimed) { aimed = newAimed; }

    /// From 0, the animated pose, to 1, right on target.
    float Weight() const { return weight; }
    void SetWeight(float newWeight) { weight = Clamp01(newWeight); }

    static void Describe(Type<AimSolver>& type);

private:
    friend class Animations;

    void OnEnable() override;
    void OnDisable() override;

    void Update(float delta);
    void Solve(float share);
    void TurnChain(Vec3 worldAxis, float degrees);

    Ref<Transform> target;
    Ref<Transform> aimed;
    Vec3 axis = kForward;        // of `aimed`
    List<Ref<Transform>> bones;  // from the hips outwards; they share the turn evenly
    float weight = 1;
    float easeInTime = 0;  // seconds from being enabled to its full weight

    float age = 0;
    std::vector<Quat> animatedTurns;
};

}  // namespace nightjar
