#pragma once

#include "engine/physics/world/collider_index.h"
#include "engine/physics/world/contact_book.h"
#include "engine/physics/world/joint_set.h"
#include "engine/physics/world/simulated_body.h"

#include <btBulletDynamicsCommon.h>

namespace nightjar {

/// Bullet's world of dynamic bodies and the fixed solids that they meet, with our own rules for their contacts.
class Simulation {
public:
    explicit Simulation(const ColliderIndex& index);

    JointSet& GetJoints() { return joints; }

    /// Adds a solid that no dynamic body carries, or follows its shape.
    void PutFixed(ColliderProxy& proxy);
    void RemoveFixed(ColliderProxy& proxy);

    void Rebuild(SimulatedBody& body);
    void Remove(SimulatedBody& body);

    /// Runs one physics step, cut into `parts`; with 0, nothing is awake.
    void Step(int parts, ContactBook& contacts);

private:
    /// Lets us amend the contacts between their finding and their solving.
    class Dynamics final : public btDiscreteDynamicsWorld {
    public:
        explicit Dynamics(Simulation& owner);
        void performDiscreteCollisionDetection() override;

    private:
        Simulation& owner;
    };

    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* one, btBroadphaseProxy* other) const override;
    };

    void WakeNeighbours(const btCollisionObject& object);
    void AmendContacts(btPersistentManifold& manifold) const;
    std::optional<Vec3> NormalAcrossSeam(const ColliderProxy& solid, int moverLayer, Vec3 point, Vec3 normal) const;
    void NoteContacts(ContactBook& contacts);

    const ColliderIndex& index;
    PairFilter filter;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    Dynamics dynamics{*this};
    JointSet joints{dynamics};
};

}  // namespace nightjar
