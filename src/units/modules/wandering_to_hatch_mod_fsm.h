#pragma once

#include "engine/math/curve.h"
#include "units/body/icheck_damage_immunity.h"
#include "units/modules/wandering_mod_fsm.h"

namespace nightjar {

class Collider;
class DisableSilhouetteOnDeath;
class Renderer;

/// The investigation row of a guard who flees through a hatch. It reads the same columns.
class WanderingToHatchModData : public WanderingModData {};

/// An investigation that leads the guard to a hatch in the floor, where he waits a moment, jumps in and is gone.
///
/// His first leg goes to what he heard, as any guard's; every later one mostly makes straight for the hatch, a second
/// at a time, and otherwise wanders roughly its way. Once at the hatch he faces it and waits, then jumps: from then on
/// nothing can hurt him, and half a second later he, his master and all he looks like are switched off. The hatch
/// closes after him, or when he dies on the way.
class WanderingToHatchModFSM : public WanderingModFSM, public ICheckDamageImmunity {
public:
    void Act(float delta) override;
    /// Leaves the investigation running, agent and all.
    void Interrupt() override;
    void Disable() override;
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<WanderingToHatchModData>(row); }

    bool CanBeHit(Vec3 hitDirection) const override;

    static void Describe(Type<WanderingToHatchModFSM>& type);

protected:
    void OnStart() override;
    void SetNewAlertTarget(Vec3 basis) override;

private:
    static constexpr float straightRunTime = 1;    // seconds of a run for the hatch before he thinks again
    static constexpr float straightChance = 0.8f;  // of making for the hatch rather than wandering
    static constexpr int wanderSamples = 31;       // the last is taken as it comes
    static constexpr float nearestShare = 0.5f;    // of `walkRadius`, between a sample and the mesh
    static constexpr float furthestShare = 1.7f;
    static constexpr float widestTurn = 60;        // degrees off the hatch's way
    static constexpr float turnStrictness = 0.9f;  // the chance that a wider turn is refused
    static constexpr float faceTime = 0.5f;        // seconds to face the hatch
    static constexpr float squash = 0.65f;
    static constexpr float stretch = 1.1f;
    static constexpr float jumpSquashTime = 0.5f;  // seconds
    static constexpr float jumpTime = 0.9f;
    static constexpr float jumpHeight = 2.7f;  // metres over the middle of the way
    static constexpr float jumpDepth = 5;      // metres under the hatch where the jump ends
    static constexpr float goneDelay = 0.5f;   // seconds from the jump until he is switched off
    static constexpr float closeDelay = 0.8f;  // seconds from then until the hatch closes
    static constexpr float closeTime = 0.5f;
    static constexpr float closedScale = 0.3f;
    static constexpr float closeDrop = 1;       // metres
    static constexpr float debugPointTime = 5;  // seconds

    std::optional<Vec3> WanderTowardsHatch(Vec3 basis, Vec3 toHatch) const;
    void JumpIn();
    void CheckAuthoring(Complaints& complaints) const;

    Ref<Transform> hatch;
    float walkRadius = 5;   // metres: how far a leg may reach from where he is
    float enterRad = 2;     // metres: he is at the hatch
    float sucktionRad = 2;  // metres: within this he aims just past it
    float waitTime = 1;     // seconds at the hatch before the jump
    Curve animCurve;        // the squash and stretch of the jump

    Ref<WanderingToHatchModData> data;
    bool entered = false;
    bool near = false;
    float waitTimer = 0;
    Ref<Collider> collider;
    Ref<DisableSilhouetteOnDeath> silhouette;
    List<Ref<Renderer>> renderers;
    bool straightToHatchRunning = false;
    float straightToHatchRunningTimer = 0;  // seconds
};

}  // namespace nightjar
