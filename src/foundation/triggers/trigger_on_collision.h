#pragma once

#include "engine/physics/collision.h"
#include "engine/physics/plane/plane_collider.h"
#include "engine/scene/layers.h"
#include "foundation/triggers/trigger.h"

namespace nightjar::inline Zantric {

/// Raises triggers for its object's contacts, solid or not, in space and in the plane, if the other object passes its
/// filter.
class TriggerOnCollision : public Component, public PlaneContactListener {
public:
    static void Describe(Type<TriggerOnCollision>& type);

private:
    void OnStart() override;
    void OnCollisionEnter(const Collision& collision) override { Report(onEnter, collision); }
    void OnCollisionStay(const Collision& collision) override { Report(onStay, collision); }
    void OnCollisionExit(const Collision& collision) override { Report(onExit, collision); }
    void OnTriggerEnter(Collider& other) override { Report(onEnter, other); }
    void OnTriggerStay(Collider& other) override { Report(onStay, other); }
    void OnTriggerExit(Collider& other) override { Report(onExit, other); }
    void OnPlaneContact(const PlaneContact& contact) override;

    void Report(Ref<CollisionTrigger> trigger, const Collision& collision);
    /// For an overlap.
    void Report(Ref<CollisionTrigger> trigger, const Component& other);
    void Report(Ref<CollisionTrigger> trigger, Object& other, Vec3 normal);
    /// Empty if there is none.
    std::string_view ObjectionTo(const Object& other) const;

    LayerMask collisionLayer = LayerMask::All();
    std::string lookForName;       // empty for any
    std::string lookForComponent;  // a class's name; empty for any
    Ref<CollisionTrigger> onEnter;
    Ref<CollisionTrigger> onStay;
    Ref<CollisionTrigger> onExit;
};

}  // namespace nightjar::inline Zantric
