#pragma once

#include "engine/physics/collision_matrix.h"
#include "engine/physics/world/simulation.h"

namespace nightjar {

/// Keeps the index and the simulation in line with the colliders and bodies of the scenes, and runs the step.
///
/// Only dynamic bodies are simulated. The colliders of a kinematic one are fixed solids that get moved, and a body
/// whose colliders are off, such as a living guard's bone, is nowhere at all.
class PhysicsWorld {
public:
    PhysicsWorld();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(Collider& collider);

    /// Follows a body's coming, going, or change of settings.
    void Place(RigidBody& body, bool present);
    void NoteReparenting() { bodiesInOrder = false; }
    /// Null unless it is running and dynamic.
    static SimulatedBody* SimulationOf(const RigidBody& body) { return body.simulated; }
    /// Brings one body's pose and inertia up to date between steps.
    void Prepare(SimulatedBody& body);

    JointSet& GetJoints() { return simulation.GetJoints(); }
    const ColliderIndex& CurrentIndex();

    void Step();
    /// Writes the bodies' poses to their transforms, the interpolated ones `blend` of the way through the last step.
    void ShowBodies(float blend);
    /// A trigger's first sweep starts where the frame that made it has left it, not where it was born.
    void AnchorNewTriggers();

private:
    void RefreshColliders();
    void Refresh(ColliderProxy& proxy);
    void Withdraw(ColliderProxy& proxy);
    void NoteChangeUnder(const Transform& transform);
    void SortBodies();

    Ref<CollisionMatrix> matrix;
    std::vector<std::unique_ptr<ColliderProxy>> proxies;
    std::vector<ColliderProxy*> queued;
    std::vector<ColliderProxy*> triggers;
    std::vector<std::unique_ptr<SimulatedBody>> bodies;
    bool bodiesInOrder = true;  // parents before children
    std::uint32_t lastSerial = 0;

    ColliderIndex index;
    Simulation simulation{index};
    ContactBook contacts;
};

}  // namespace nightjar
