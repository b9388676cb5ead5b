#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/physics/world/collider_proxy.h"

#include <deque>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace nightjar {

/// A running, dynamic `RigidBody` as the simulation holds it.
///
/// It keeps the body's true pose, and remembers what it last wrote to the transform: whatever differs from that is
/// the game's doing, and a teleport. Any change to its colliders or settings makes it stale, to be built anew.
class SimulatedBody {
public:
    explicit SimulatedBody(RigidBody& owner);

    RigidBody& Owner() const { return owner; }
    /// Null until it is built, and while it is scaled to nothing.
    btRigidBody* Built() { return built ? &built->body : nullptr; }

    const List<ColliderProxy*>& Solids() const { return solids; }
    void AddSolid(ColliderProxy& proxy);
    void RemoveSolid(ColliderProxy& proxy);
    void FollowSolid(ColliderProxy& proxy);

    bool IsStale() const { return stale; }
    void MarkStale() { stale = true; }
    void Build();
    /// Gives it the turning inertia that a solver needs to keep a chain of light limbs together.
    void SteadyForJoints();
    /// A limb turns stiffly, and once it has had time to fall, its last slow movements are damped away.
    void MarkAsLimb() { built->isLimb = true; }

    bool IsAsleep() const { return !stale && (!built || !built->body.isActive()); }
    void Wake();
    /// The change of angular velocity that an impulse at this point makes.
    Vec3 SpinFrom(Vec3 impulse, Vec3 point) const;

    /// Takes over what the game has written to the transform.
    void AdoptTeleport();
    /// Returns into how many parts the step must be cut for this body to pass through nothing.
    int BeginStep();
    void EndStep();
    /// Writes its pose to the transform. Must follow `AdoptTeleport`, and the same call for any body above it.
    void Show(float blend);

private:
    struct Pose {
        Vec3 position;
        Quat rotation;

        bool operator==(const Pose&) const = default;
    };

    struct Parts {
        std::deque<Convex> convexes;
        btCompoundShape compound{false};
        btRigidBody body{0, nullptr, nullptr};
        btTransform massFrame = btTransform::getIdentity();  // in the object's unscaled space
        btVector3 inertia{1, 1, 1};
        float thickness = kInfinity;
        bool isLimb = false;
        float secondsAwake = 0;
    };

    btCollisionShape& BuildShape();
    ColliderShape RelativeShape(const ColliderProxy& proxy) const;
    bool HasSize() const;
    void Place();
    void JudgeRest();
    void NoteShown();

    RigidBody& owner;
    List<ColliderProxy*> solids;
    std::unique_ptr<Parts> built;
    bool stale = true;

    Pose pose;
    Pose previous;   // a step ago
    Pose restingAt;  // if it stays near this for long enough, it falls asleep
    Pose wanted;     // what `Show` last asked of the transform
    Pose shown;      // what the transform made of that
    std::uint32_t shownVersion = 0;
};

}  // namespace nightjar
