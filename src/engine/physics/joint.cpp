/*
 * Holds what a joint ties together and its limits, and enters it with the physics world while it
 * is enabled. The rest rotation, relative to the connected body, is taken when the joint is built
 * and again in `Connect`; `RestRotation` leads it back into the world. Setters report through
 * `NoteChange`, which is silent unless the joint is running.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/object.h"

#include <utility>

namespace nightjar {

NIGHTJAR_CLASS(BallJoint);
NIGHTJAR_CLASS(BendJoint);

void Joint::Describe(Type<Joint>& type)
{
    type.WakesFirst();
    type.Field("connected", &Joint::connected);
    type.Field("anchor", &Joint::anchor);
    type.Field("connectedAnchor", &Joint::connectedAnchor);
    type.Rule([](const Joint& joint, Complaints& complaints) {
        // This must be asked first. With no body on the object, an unset `connected` would equal
        // it and be reported as a tie to itself.
        if (!joint.Get<RigidBody>()) {
            complaints.emplace_back("a joint needs a RigidBody on its object");
        } else if (joint.connected == joint.Get<RigidBody>()) {
            complaints.emplace_back("a joint cannot connect a body to itself");
        }
    });
}

Ref<RigidBody> Joint::Connected() const
{
    // The search begins at the parent, as the object's own body would otherwise be the nearest. An
    // object at the root has nothing above it, so an unset `connected` stays unset.
    const Ref<Transform> parent = GetTransform().Parent();
    return connected || !parent ? connected : parent->GetInParents<RigidBody>();
}

void Joint::Connect(Ref<RigidBody> body)
{
    connected = body;
    // Only after `connected` has been set, since the rest pose is measured against it. The pose at
    // this moment becomes the one that limits count from.
    RememberRestPose();
    NoteChange();
}

void Joint::SetAnchor(Vec3 localPoint)
{
    anchor = localPoint;
    NoteChange();
}

void Joint::SetConnectedAnchor(std::optional<Vec3> localPoint)
{
    connectedAnchor = std::move(localPoint);
    NoteChange();
}

Quat Joint::RestRotation() const
{
    // If the connected body stood at 30 degrees and the object at 50 about the same axis, `rest`
    // is 20. Once the body has turned to 90, this gives 110.
    return ConnectedRotation() * rest;
}

void Joint::NoteChange()
{
    if (IsRunning()) {
        Physics::GetWorld().GetJoints().Loosen(*this);
    }
}

void Joint::OnEnable()
{
    Physics::GetWorld().GetJoints().Add(*this);
}

void Joint::OnDisable()
{
    Physics::GetWorld().GetJoints().Remove(*this);
}

void Joint::RememberRestPose()
{
    rest = Inverse(ConnectedRotation()) * GetTransform().Rotation();
}

Quat Joint::ConnectedRotation() const
{
    const Ref<RigidBody> body = Connected();
    // Without a body the rest pose is simply a rotation in the world.
    return body ? body->GetTransform().Rotation() : Quat();
}

void BallJoint::Describe(Type<BallJoint>& type)
{
    type.Extends<Joint>();
    type.Field("swing", &BallJoint::swing);
    type.Field("twist", &BallJoint::twist);
    type.Field("lean", &BallJoint::lean);
    type.Rule([](const BallJoint& joint, Complaints& complaints) {
        if (std::min(joint.swing, joint.twist) < 0 || std::max(joint.swing, joint.twist) > 180) {
            complaints.emplace_back("swing and twist must be from 0 to 180 degrees");
        }
    });
}

void BallJoint::SetLimits(const Limits& limits)
{
    swing = limits.swing;
    twist = limits.twist;
    lean = limits.lean;
    NoteChange();
}

void BendJoint::Describe(Type<BendJoint>& type)
{
    type.Extends<Joint>();
    type.Field("axis", &BendJoint::axis);
    type.Field("range", &BendJoint::range);
    type.Rule([](const BendJoint& joint, Complaints& complaints) {
        // Equal ends pass, which leaves the joint a single angle.
        if (joint.range.x > joint.range.y || joint.range.x < -180 || joint.range.y > 180) {
            complaints.emplace_back("range must run upwards, between -180 and 180 degrees");
        }
        if (Length(joint.axis) < kTinyLength) {
            complaints.emplace_back("axis must have a direction");
        }
    });
}

void BendJoint::SetLimits(Vec3 localAxis, Vec2 degrees)
{
    axis = localAxis;
    range = degrees;
    NoteChange();
}

}  // namespace nightjar
