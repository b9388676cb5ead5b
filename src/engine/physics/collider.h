#pragma once

#include "engine/content/type.h"
#include "engine/physics/collider_shape.h"

namespace nightjar {

class RigidBody;
struct ColliderProxy;

/// A volume that rays find and bodies bump into or, as a trigger, one that only reports what is in it.
///
/// It follows its transform, scale included, and is part of the nearest `RigidBody` on or above its object. While it
/// is disabled or scaled to nothing it is not in the world, and costs nothing.
class Collider : public Component {
public:
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 localCenter);

    /// Of two that touch, the geometric mean counts, so 0 slides on everything.
    float Friction() const { return friction; }
    void SetFriction(float newFriction) { friction = newFriction; }
    /// The share of its speed that a body keeps as it rebounds. Of two that touch, the greater counts.
    float Bounce() const { return bounce; }
    void SetBounce(float newBounce) { bounce = newBounce; }

    /// None for a collider that belongs to no body.
    Ref<RigidBody> Body() const;
    ColliderShape WorldShape() const;

    static void Describe(Type<Collider>& type);

protected:
    /// The shape about the origin at this scale, which is never negative.
    virtual ColliderShape ScaledShape(Vec3 scale) const = 0;
    void NoteChange();

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnLayerChanged() override { NoteChange(); }

    Vec3 center;
    bool trigger = false;
    float friction = 0.6f;
    float bounce = 0;

    ColliderProxy* proxy = nullptr;  // while running
    std::uint32_t serial = 0;        // orders contacts and equally near hits
};

class BoxCollider : public Collider {
public:
    Vec3 Size() const { return size; }
    void SetSize(Vec3 newSize);

    static void Describe(Type<BoxCollider>& type);

private:
    ColliderShape ScaledShape(Vec3 scale) const override;

    Vec3 size{1};
};

/// Stays round under an uneven scale, of which it takes the largest part.
class SphereCollider : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float newRadius);

    static void Describe(Type<SphereCollider>& type);

private:
    ColliderShape ScaledShape(Vec3 scale) const override;

    float radius = 0.5f;
};

class CapsuleCollider : public Collider {
public:
    /// `newHeight` is from tip to tip, and `newAxis` any local direction.
    void SetSize(float newRadius, float newHeight, Vec3 newAxis = kUp);

    static void Describe(Type<CapsuleCollider>& type);

private:
    ColliderShape ScaledShape(Vec3 scale) const override;

    float radius = 0.5f;
    float height = 2;
    Vec3 axis = kUp;
};

}  // namespace nightjar
