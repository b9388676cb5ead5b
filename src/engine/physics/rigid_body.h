#pragma once

#include "engine/content/type.h"

namespace nightjar {

class SimulatedBody;

/// Lets physics move an object, with the colliders on and under it as its shape.
///
/// A kinematic body is moved only through its transform: it ignores velocities and pushes, and nothing pushes it
/// back. Writing the transform of a dynamic one teleports it and keeps its velocity; writing only the rotation leaves
/// its position alone.
class RigidBody : public Component {
public:
    bool IsKinematic() const { return kinematic; }
    /// Turning kinematic stops it.
    void SetKinematic(bool isKinematic);

    bool UsesGravity() const { return gravity; }
    void SetGravity(bool usesGravity);

    /// While off, its colliders are out of the world, for rays too.
    bool Collides() const { return collides; }
    void SetCollides(bool on);

    bool IsRotationLocked() const { return lockRotation; }
    void SetRotationLocked(bool locked);

    /// Whether its transform glides from one physics step to the next, at the price of lagging by up to one.
    void SetInterpolated(bool on) { interpolate = on; }

    float Mass() const { return mass; }
    void SetMass(float kilograms);
    /// Drags are rates of slowing, per second.
    void SetDrag(float newDrag) { drag = newDrag; }
    float AngularDrag() const { return angularDrag; }
    void SetAngularDrag(float newDrag) { angularDrag = newDrag; }

    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 newVelocity);
    void AddVelocity(Vec3 change) { SetVelocity(velocity + change); }
    /// Radians per second about each world axis, capped at `maxSpin`.
    Vec3 AngularVelocity() const { return angularVelocity; }
    void SetAngularVelocity(Vec3 radiansPerSecond);

    void AddImpulse(Vec3 impulse) { AddVelocity(impulse / mass); }
    void AddImpulseAt(Vec3 impulse, Vec3 worldPoint);
    /// Acts for one physics step. Ignored while time stands still, so that a pause stores nothing up.
    void AddForce(Vec3 force);

    /// A dynamic body that has come to rest is not simulated until something disturbs it.
    bool IsAsleep() const;

    static void Describe(Type<RigidBody>& type);

private:
    friend class PhysicsWorld;
    friend class SimulatedBody;

    void OnEnable() override { NoteChange(); }
    void OnDisable() override;
    void OnParentChanged() override;

    void NoteChange();
    void Stop();

    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    float maxSpin = 15;  // radians per second
    bool kinematic = false;
    bool gravity = true;
    bool collides = true;
    bool lockRotation = false;
    bool interpolate = false;

    Vec3 velocity;
    Vec3 angularVelocity;
    SimulatedBody* simulated = nullptr;  // while running and dynamic
};

}  // namespace nightjar
