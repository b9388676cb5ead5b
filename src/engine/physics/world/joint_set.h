#pragma once

#include "engine/physics/joint.h"

#include <memory>

class btDynamicsWorld;

namespace nightjar {

class SimulatedBody;

/// The running joints, and a constraint in the simulation for each of those that has a dynamic body to hold.
class JointSet {
public:
    explicit JointSet(btDynamicsWorld& dynamics);
    ~JointSet();

    void Add(Joint& joint);
    void Remove(Joint& joint);

    /// Drops its constraint, to be made anew before the next step.
    void Loosen(const Joint& joint);
    /// The same for every joint with an end on this body.
    void Loosen(const RigidBody& body);

    /// Makes the constraints that are missing, and moves their kinematic ends along. The bodies must be built.
    void BeginStep();
    bool AnyAwake() const;
    bool AreTied(const RigidBody* one, const RigidBody* other) const;

private:
    class Link;

    struct Entry {
        Joint* joint;
        bool linked = false;
    };

    template <class Matches>
    void LoosenIf(Matches matches);

    btDynamicsWorld& dynamics;
    std::vector<Entry> joints;
    std::vector<std::unique_ptr<Link>> links;
    bool mayLackLinks = false;
};

}  // namespace nightjar
