/*
 * Ties running joints to Bullet constraints. A joint is listed at once, but its Link, which owns
 * the constraint, is made in BeginStep, when the bodies are built. Loosening destroys the Link and
 * raises mayLackLinks, so the next BeginStep makes it anew from the pose of that moment. A Link's
 * constraint refers straight to the bodies' btRigidBody objects, so it must be gone before either
 * of them is destroyed.
 */
#include "engine/physics/world/joint_set.h"

#include "engine/physics/world/bullet_math.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/object.h"

#include <btBulletDynamicsCommon.h>

namespace nightjar {

namespace {

constexpr int kRopeIterations = 40;  // a long chain needs more than the solver gives the rest
constexpr float kWidestCone = 150;   // degrees; the twist of a limb swung right back has no meaning
constexpr float kNarrowestCone = 5;  // degrees; Bullet locks or frees an axis whose span is much less

/// Degrees, from -180 to 180, of the part of `turn` that goes round `axis`.
float TwistOf(Quat turn, Vec3 axis)
{
    // Twice the arctangent can reach 360 degrees, hence the wrap: a turn of 270 about the axis has
    // w = -0.71 and a sine part of 0.71, which gives 2 * 135 = 270 and comes out as -90.
    return DeltaAngle(0, 2 * std::atan2(Dot(Vec3(turn.x, turn.y, turn.z), axis), turn.w) * kRadToDeg);
}

/// One side of a constraint: a dynamic body, or else an immovable stand-in that follows a kinematic one.
class End {
public:
    explicit End(Ref<RigidBody> body) : owner(body.Get()), simulated(body ? PhysicsWorld::SimulationOf(*body) : nullptr)
    {
        if (simulated) {
            simulated->SteadyForJoints();
        }
        Follow();
    }

    btRigidBody& Body() { return simulated ? *simulated->Built() : standIn; }
    btTransform Frame(Vec3 pivot, Quat axes) { return Body().getWorldTransform().inverse() * ToBullet(pivot, axes); }
    bool IsOn(const RigidBody* body) const { return owner == body; }
    bool IsAwake() const { return simulated && !simulated->IsAsleep(); }

    void MarkAsLimb()
    {
        if (simulated) {
            simulated->MarkAsLimb();
        }
    }

    /// Returns whether the stand-in had to move.
    bool Follow()
    {
        if (simulated || !owner) {
            return false;
        }
        const Transform& transform = owner->GetTransform();
        const btTransform place = ToBullet(transform.Position(), transform.Rotation());
        const bool moved = !(place == standIn.getWorldTransform());
        standIn.setWorldTransform(place);
        return moved;
    }

private:
    Ref<RigidBody> owner;
    SimulatedBody* simulated;
    btRigidBody standIn{0, nullptr, nullptr};
};

/// Whether there is a dynamic body to hold, and none that is out of the simulation.
bool CanLink(Ref<RigidBody> own, Ref<RigidBody> connected)
{
    // Two kinematic ends both give null and so count as equal, as does one body on both sides;
    // neither can be linked. A dynamic body tied to the world gives a pointer and a null, and
    // passes if it is built.
    SimulatedBody* one = own ? PhysicsWorld::SimulationOf(*own) : nullptr;
    SimulatedBody* other = connected ? PhysicsWorld::SimulationOf(*connected) : nullptr;
    return own && one != other && (!one || one->Built()) && (!other || other->Built());
}

}  // namespace

class JointSet::Link {
public:
    Link(Joint& joint, btDynamicsWorld& dynamics)
        : joint(joint), dynamics(dynamics), limb(joint.Get<RigidBody>()), base(joint.Connected())
    {
        pivot = heldAt = joint.GetTransform().PointToWorld(joint.Anchor());
        // Without an anchor of its own, the other side is held where the joint is now. With one,
        // the solver pulls `pivot` towards `heldAt`; the anchor is in the connected body's space,
        // or in the world's if there is no such body.
        if (const std::optional<Vec3> anchor = joint.ConnectedAnchor()) {
            const Ref<RigidBody> connected = joint.Connected();
            heldAt = connected ? connected->GetTransform().PointToWorld(*anchor) : *anchor;
        }
        if (const auto* bend = dynamic_cast<const BendJoint*>(&joint)) {
            constraint = MakeHinge(*bend);
        } else {
            // Whatever is not a BendJoint must be a BallJoint, or this cast throws std::bad_cast.
            constraint = MakeCone(dynamic_cast<const BallJoint&>(joint).GetLimits());
        }
        if (constraint->getConstraintType() == POINT2POINT_CONSTRAINT_TYPE) {
            constraint->setOverrideNumSolverIterations(kRopeIterations);
        } else {
            limb.MarkAsLimb();
            base.MarkAsLimb();
        }
        // The flag turns off collisions between the two linked bodies, which may overlap at the
        // joint.
        dynamics.addConstraint(constraint.get(), true);
        Wake();
    }

    ~Link()
    {
        // The world has to let go of the constraint before it is freed. Waking the bodies lets
        // them react to the lost hold.
        dynamics.removeConstraint(constraint.get());
        Wake();
    }

    void Wake()
    {
        limb.Body().activate();
        base.Body().activate();
    }

    Joint& joint;
    btDynamicsWorld& dynamics;
    End limb;
    End base;

private:
    std::unique_ptr<btTypedConstraint> MakeHinge(const BendJoint& bend)
    {
        const Quat rotation = joint.GetTransform().Rotation();
        const Vec3 axis = Normalized(bend.Axis());
        const float angle = TwistOf(Inverse(joint.RestRotation()) * rotation, axis);

        // Bullet's hinge turns about z. Whatever the pose holds besides the bend stays as it is.
        const Quat axes = FromToRotation(kForward, axis);
        // This is the limb's pose with the bend taken out. The base gets its frame from it and the
        // limb from the true pose, so the hinge starts out at the present bend and not at zero.
        const Quat straight = rotation * AngleAxis(-angle, axis);
        auto hinge = std::make_unique<btHingeConstraint>(limb.Body(), base.Body(), limb.Frame(pivot, rotation * axes),
                                                         base.Frame(heldAt, straight * axes));
        // The range is widened to take in the present bend, so that a new hinge does not snap:
        // with a range of 0 to 120 and a bend of -10, the limits become -10 to 120.
        hinge->setLimit(std::min(bend.Range().x, angle) * kDegToRad, std::max(bend.Range().y, angle) * kDegToRad);
        return hinge;
    }

    std::unique_ptr<btTypedConstraint> MakeCone(const BallJoint::Limits& limits)
    {
        // A swing of 180 degrees or more means no limit, and the twist is then left free as well.
        if (limits.swing >= 180) {
            return std::make_unique<btPoint2PointConstraint>(
                limb.Body(), base.Body(), limb.Frame(pivot, {}).getOrigin(), base.Frame(heldAt, {}).getOrigin());
        }
        const Quat rotation = joint.GetTransform().Rotation();
        const Quat middle = joint.RestRotation() * limits.lean;
        // The cone opens round the line from the pivot to the limb's centre of mass, in the limb's
        // own space. Within a centimetre that line has no reliable direction, and up is used.
        const Vec3 reach = FromBullet(limb.Body().getCenterOfMassPosition()) - pivot;
        const Vec3 axis = Length(reach) > 0.01f ? Inverse(rotation) * Normalized(reach) : kUp;

        const auto span = [](float limit, float present) {
            // As with the hinge, the present pose must fit: a limit of 40 with a present swing of
            // 55 gives 55, 0 with 2 gives 5, and 170 gives 150.
            return Clamp(std::max(limit, present), kNarrowestCone, kWidestCone) * kDegToRad;
        };
        const float swing = span(limits.swing, Angle(middle * axis, rotation * axis));
        const float twist = span(limits.twist, std::abs(TwistOf(Inverse(middle) * rotation, axis)));

        // Bullet's cone opens along x.
        const Quat axes = FromToRotation(kRight, axis);
        auto cone = std::make_unique<btConeTwistConstraint>(base.Body(), limb.Body(), base.Frame(heldAt, middle * axes),
                                                            limb.Frame(pivot, rotation * axes));
        cone->setLimit(swing, swing, twist);
        return cone;
    }

    Vec3 pivot;
    Vec3 heldAt;
    std::unique_ptr<btTypedConstraint> constraint;
};

JointSet::JointSet(btDynamicsWorld& dynamics) : dynamics(dynamics) {}

// Defined here because destroying the links needs the complete Link. The dynamics world must still
// exist, as they remove their constraints from it.
JointSet::~JointSet() = default;

void JointSet::Add(Joint& joint)
{
    joints.push_back({&joint});
    mayLackLinks = true;
}

void JointSet::Remove(Joint& joint)
{
    // Must come before the erasure, since LoosenIf looks up the joint's entry and writes to it.
    Loosen(joint);
    std::erase_if(joints, [&](const Entry& entry) { return entry.joint == &joint; });
}

template <class Matches>
void JointSet::LoosenIf(Matches matches)
{
    // Raised even if no link matches: a body that has just become dynamic may let a joint be
    // linked that could not be before.
    mayLackLinks = true;
    std::erase_if(links, [&](const std::unique_ptr<Link>& link) {
        if (!matches(*link)) {
            return false;
        }
        std::ranges::find(joints, &link->joint, &Entry::joint)->linked = false;
        return true;
    });
}

void JointSet::Loosen(const Joint& joint)
{
    LoosenIf([&](const Link& link) { return &link.joint == &joint; });
}

void JointSet::Loosen(const RigidBody& body)
{
    LoosenIf([&](const Link& link) { return link.limb.IsOn(&body) || link.base.IsOn(&body); });
}

void JointSet::BeginStep()
{
    if (std::exchange(mayLackLinks, false)) {
        for (auto& [joint, linked] : joints) {
            // A joint that cannot be linked yet is passed over, and is tried again after the next
            // Add or Loosen.
            if (!linked && CanLink(joint->Get<RigidBody>(), joint->Connected())) {
                links.push_back(std::make_unique<Link>(*joint, dynamics));
                linked = true;
            }
        }
    }
    for (const std::unique_ptr<Link>& link : links) {
        if (link->limb.Follow() || link->base.Follow()) {
            link->Wake();
        }
    }
}

bool JointSet::AnyAwake() const
{
    return std::ranges::any_of(links, [](const auto& link) { return link->limb.IsAwake() || link->base.IsAwake(); });
}

bool JointSet::AreTied(const RigidBody* one, const RigidBody* other) const
{
    return std::ranges::any_of(links, [&](const auto& link) {
        return (link->limb.IsOn(one) && link->base.IsOn(other)) || (link->limb.IsOn(other) && link->base.IsOn(one));
    });
}

}  // namespace nightjar
