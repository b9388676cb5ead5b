#pragma once

#include "engine/physics/rigid_body.h"

#include <optional>

namespace nightjar {

/// Ties the body on its object to another: a bone to its parent, a link of rope to the one before.
///
/// Its limits count from the pose in which it was built. It does nothing, and costs nothing, while both bodies are
/// kinematic. If it is set free in a pose beyond its limits they give way to that pose, so nothing snaps. Bodies
/// that are tied together do not collide.
class Joint : public Component {
public:
    /// The nearest body above its object, unless content names one. With none it hangs from the world.
    Ref<RigidBody> Connected() const;
    void Connect(Ref<RigidBody> body);

    /// The pivot, in its object's space.
    Vec3 Anchor() const { return anchor; }
    void SetAnchor(Vec3 localPoint);
    /// Where the pivot is held, in the connected body's space. None, as at first, is wherever the pivot is when the
    /// joint takes hold.
    std::optional<Vec3> ConnectedAnchor() const { return connectedAnchor; }
    void SetConnectedAnchor(std::optional<Vec3> localPoint);

    /// The world rotation that its object would have now if the joint were as it was built.
    Quat RestRotation() const;

    static void Describe(Type<Joint>& type);

protected:
    void NoteChange();

private:
    void OnBuilt() override { RememberRestPose(); }
    void OnEnable() override;
    void OnDisable() override;

    void RememberRestPose();
    Quat ConnectedRotation() const;

    Ref<RigidBody> connected;
    Vec3 anchor;
    std::optional<Vec3> connectedAnchor;
    Quat rest;  // relative to the connected body
};

/// A shoulder, hip, neck or link of rope. The limb, which points from the pivot to its centre of mass, swings
/// within a cone and twists about itself.
class BallJoint : public Joint {
public:
    /// Degrees.
    struct Limits {
        float swing = 180;  // from the cone's middle; 180 leaves the joint quite free
        float twist = 30;   // either way
        Quat lean;          // turns the cone's middle away from the built pose, about the object's own axes
    };

    Limits GetLimits() const { return {swing, twist, lean}; }
    void SetLimits(const Limits& limits);

    static void Describe(Type<BallJoint>& type);

private:
    float swing = Limits().swing;
    float twist = Limits().twist;
    Quat lean;
};

/// A knee or an elbow: it turns about one of its object's axes only.
class BendJoint : public Joint {
public:
    Vec3 Axis() const { return axis; }
    /// The least and the greatest angle, in degrees.
    Vec2 Range() const { return range; }
    void SetLimits(Vec3 localAxis, Vec2 degrees);

    static void Describe(Type<BendJoint>& type);

private:
    Vec3 axis = kRight;
    Vec2 range{0, 120};
};

}  // namespace nightjar
