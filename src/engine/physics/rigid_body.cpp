/*
 * Holds a body's settings and velocities and tells the physics world of changes. A new mass, kind,
 * collision setting or rotation lock goes through NoteChange, which places a running body in the
 * world again, while new motion or gravity only wakes the simulated body. Impulses and forces all
 * end in SetVelocity or SetAngularVelocity, so the checks there cover them too.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/physics.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/time.h"

namespace nightjar {

NIGHTJAR_CLASS(RigidBody);

namespace {

/// One such number would spread to every body that this one touches.
Vec3 CheckedMotion(Vec3 motion)
{
    // One infinite or NaN component spoils the whole sum, so a single test covers all three. A
    // speed of 2e19 fails too, because its square overflows a float.
    if (!std::isfinite(LengthSquared(motion))) {
        throw Fault("a body's velocity must be finite");
    }
    return motion;
}

}  // namespace

void RigidBody::Describe(Type<RigidBody>& type)
{
    type.WakesFirst();
    type.Field("mass", &RigidBody::mass);
    type.Field("drag", &RigidBody::drag);
    type.Field("angularDrag", &RigidBody::angularDrag);
    type.Field("maxSpin", &RigidBody::maxSpin);
    type.Field("kinematic", &RigidBody::kinematic);
    type.Field("gravity", &RigidBody::gravity);
    type.Field("collides", &RigidBody::collides);
    type.Field("lockRotation", &RigidBody::lockRotation);
    type.Field("interpolate", &RigidBody::interpolate);
    type.Rule([](const RigidBody& body, Complaints& complaints) {
        if (body.mass <= 0) {
            complaints.push_back(fmt::format("mass must be above 0, not {}", body.mass));
        }
        if (std::min({body.drag, body.angularDrag, body.maxSpin}) < 0) {
            complaints.emplace_back("drag, angularDrag and maxSpin must not be negative");
        }
    });
}

void RigidBody::SetKinematic(bool isKinematic)
{
    if (std::exchange(kinematic, isKinematic) != isKinematic) {
        Stop();
        NoteChange();
    }
}

void RigidBody::SetGravity(bool usesGravity)
{
    // A sleeping body would otherwise stay hanging where it is after gravity comes on.
    if (std::exchange(gravity, usesGravity) != usesGravity && simulated) {
        simulated->Wake();
    }
}

void RigidBody::SetCollides(bool on)
{
    if (std::exchange(collides, on) != on) {
        NoteChange();
    }
}

void RigidBody::SetRotationLocked(bool locked)
{
    if (std::exchange(lockRotation, locked) != locked) {
        angularVelocity = {};
        NoteChange();
    }
}

void RigidBody::SetMass(float kilograms)
{
    if (!(kilograms > 0)) {
        throw Fault("a body's mass must be above 0");
    }
    mass = kilograms;
    NoteChange();
}

void RigidBody::SetVelocity(Vec3 newVelocity)
{
    // Setting the same velocity again does not wake a resting body. NaN equals nothing, so it
    // still gets as far as the check.
    if (kinematic || newVelocity == velocity) {
        return;
    }
    velocity = CheckedMotion(newVelocity);
    if (simulated) {
        simulated->Wake();
    }
}

void RigidBody::SetAngularVelocity(Vec3 radiansPerSecond)
{
    if (kinematic || lockRotation || radiansPerSecond == angularVelocity) {
        return;
    }
    // The cap keeps the axis and shortens the length: with a maxSpin of 15, a spin of 20 becomes
    // 15.
    angularVelocity = ClampLength(CheckedMotion(radiansPerSecond), maxSpin);
    if (simulated) {
        simulated->Wake();
    }
}

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 worldPoint)
{
    AddImpulse(impulse);
    if (simulated) {
        Physics::GetWorld().Prepare(*simulated);
        SetAngularVelocity(angularVelocity + simulated->SpinFrom(impulse, worldPoint));
    }
}

void RigidBody::AddForce(Vec3 force)
{
    if (Time::Scale() > 0) {
        // The impulse is later divided by the mass, so a force of 10 on a mass of 2 adds 5 times
        // the step's length to the velocity.
        AddImpulse(force * Time::kPhysicsStep);
    }
}

bool RigidBody::IsAsleep() const
{
    return simulated && simulated->IsAsleep();
}

void RigidBody::OnDisable()
{
    Stop();
    Physics::GetWorld().Place(*this, false);
}

void RigidBody::OnParentChanged()
{
    if (simulated) {
        Physics::GetWorld().NoteReparenting();
    }
}

void RigidBody::NoteChange()
{
    if (IsRunning()) {
        Physics::GetWorld().Place(*this, true);
    }
}

void RigidBody::Stop()
{
    // Written directly, because the setters ignore a body that SetKinematic has just made
    // kinematic.
    velocity = {};
    angularVelocity = {};
}

}  // namespace nightjar
