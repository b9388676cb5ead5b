/*
 * Turns a collider's fields and its object's transform into a shape in the world, and tells the
 * physics world when that shape may have changed. `WorldShape` has the derived class build a shape
 * about the origin with `ScaledShape`, then moves and turns it into place. The setters here end in
 * `NoteChange`, which passes the news on only while the collider has a proxy.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/world/physics_world.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(BoxCollider);
NIGHTJAR_CLASS(SphereCollider);
NIGHTJAR_CLASS(CapsuleCollider);

namespace {

float Largest(Vec3 vector)
{
    return std::max({vector.x, vector.y, vector.z});
}

void RequirePositive(float value, std::string_view field, Complaints& complaints)
{
    if (value <= 0) {
        complaints.push_back(fmt::format("{} must be above 0, not {}", field, value));
    }
}

}  // namespace

void Collider::Describe(Type<Collider>& type)
{
    type.WakesFirst();
    type.Field("center", &Collider::center);
    type.Field("trigger", &Collider::trigger);
    type.Field("friction", &Collider::friction);
    type.Field("bounce", &Collider::bounce);
    type.Rule([](const Collider& collider, Complaints& complaints) {
        if (collider.friction < 0 || collider.bounce != Clamp01(collider.bounce)) {
            complaints.emplace_back("friction must not be negative, and bounce must be from 0 to 1");
        }
    });
}

void Collider::SetTrigger(bool isTrigger)
{
    trigger = isTrigger;
    NoteChange();
}

void Collider::SetCenter(Vec3 localCenter)
{
    center = localCenter;
    NoteChange();
}

Ref<RigidBody> Collider::Body() const
{
    return GetInParents<RigidBody>();
}

ColliderShape Collider::WorldShape() const
{
    const Transform& transform = GetTransform();
    // A mirrored object has a negative scale. Without its sign, half sizes and radii cannot turn
    // negative, and the shapes are symmetrical anyway.
    ColliderShape shape = ScaledShape(glm::abs(transform.Scale()));
    shape.center = transform.PointToWorld(center);
    // The shape's own turn comes first and the object's after it. The order matters for a capsule
    // that does not stand along y.
    shape.rotation = transform.Rotation() * shape.rotation;
    return shape;
}

void Collider::NoteChange()
{
    if (proxy) {
        Physics::GetWorld().NoteChange(*this);
    }
}

void Collider::OnEnable()
{
    Physics::GetWorld().Add(*this);
}

void Collider::OnDisable()
{
    Physics::GetWorld().Remove(*this);
}

void Collider::OnParentChanged()
{
    NoteChange();
}

void BoxCollider::Describe(Type<BoxCollider>& type)
{
    type.Extends<Collider>();
    type.Field("size", &BoxCollider::size);
    type.Rule([](const BoxCollider& box, Complaints& complaints) {
        // Negated twice, the largest becomes the smallest: a size of (2, 0, 1) turns into (-2, 0,
        // -1), whose largest is 0, so the flat side is reported.
        RequirePositive(-Largest(-box.size), "size", complaints);
    });
}

void BoxCollider::SetSize(Vec3 newSize)
{
    size = newSize;
    NoteChange();
}

ColliderShape BoxCollider::ScaledShape(Vec3 scale) const
{
    return {.halfSize = size * scale * 0.5f};
}

void SphereCollider::Describe(Type<SphereCollider>& type)
{
    type.Extends<Collider>();
    type.Field("radius", &SphereCollider::radius);
    type.Rule([](const SphereCollider& sphere, Complaints& complaints) {
        RequirePositive(sphere.radius, "radius", complaints);
    });
}

void SphereCollider::SetRadius(float newRadius)
{
    radius = newRadius;
    NoteChange();
}

ColliderShape SphereCollider::ScaledShape(Vec3 scale) const
{
    // A radius of 0.5 under a scale of (1, 3, 2) becomes 1.5.
    return {.radius = radius * Largest(scale)};
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type)
{
    type.Extends<Collider>();
    type.Field("radius", &CapsuleCollider::radius);
    type.Field("height", &CapsuleCollider::height);
    type.Field("axis", &CapsuleCollider::axis);
    type.Rule([](const CapsuleCollider& capsule, Complaints& complaints) {
        RequirePositive(capsule.radius, "radius", complaints);
        RequirePositive(Length(capsule.axis), "the length of axis", complaints);
    });
}

void CapsuleCollider::SetSize(float newRadius, float newHeight, Vec3 newAxis)
{
    radius = newRadius;
    height = newHeight;
    axis = newAxis;
    NoteChange();
}

ColliderShape CapsuleCollider::ScaledShape(Vec3 scale) const
{
    const Quat turn = axis == kUp ? Quat() : FromToRotation(kUp, axis);
    // How much a length in this direction of the capsule grows. The scale works along the object's
    // axes, so the direction is turned into those first.
    const auto stretch = [&](Vec3 direction) { return Length(scale * (turn * direction)); };
    const float scaledRadius = radius * std::max(stretch(kRight), stretch(kForward));
    // The height includes both round ends, so they are taken off: a height of 2 and a radius of
    // 0.5, unscaled, leave 0.5 to either side of the centre. A capsule no taller than it is wide
    // gets 0 and is a sphere.
    const float halfLength = std::max(height * stretch(kUp) * 0.5f - scaledRadius, 0.0f);
    return {.rotation = turn, .halfSize = kUp * halfLength, .radius = scaledRadius};
}

}  // namespace nightjar
