/*
 * Turns solid hits, overlaps and plane contacts into raises of onEnter, onStay or onExit. Each
 * route ends in the Report that takes an object and a vector, which asks ObjectionTo about the
 * other object and raises only if the answer is empty. The vector is an impulse for solid hits and
 * an offset between positions for overlaps.
 */
#include "foundation/triggers/trigger_on_collision.h"

#include "foundation/logging/dlog.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TriggerOnCollision);

void TriggerOnCollision::Describe(Type<TriggerOnCollision>& type)
{
    type.Field("collisionLayer", &TriggerOnCollision::collisionLayer);
    type.Field("lookForName", &TriggerOnCollision::lookForName);
    type.Field("lookForComponent", &TriggerOnCollision::lookForComponent);
    type.Field("onEnter", &TriggerOnCollision::onEnter);
    type.Field("onStay", &TriggerOnCollision::onStay);
    type.Field("onExit", &TriggerOnCollision::onExit);
}

void TriggerOnCollision::OnStart()
{
    // Either kind of collider is enough. A missing one is only logged, and the component stays as
    // it is.
    if (!Get<Collider>() && !Get<PlaneCollider>()) {
        DLog::Error({DLog::Level::Normal, this, DLog::kCollisionTag}, "No colliders in {}!", GetObject().Name());
    }
}

void TriggerOnCollision::OnPlaneContact(const PlaneContact& contact)
{
    if (!contact.other) {
        return;
    }
    using enum PlaneContact::Phase;
    // Whatever is neither Enter nor Stay counts as an exit.
    const Ref<CollisionTrigger> trigger = contact.phase == Enter ? onEnter : contact.phase == Stay ? onStay : onExit;
    if (contact.trigger) {
        Report(trigger, *contact.other);
    } else {
        // A plane has no depth, so z is 0: a normal of (0, 1) with an impulse of 3 gives (0, 3,
        // 0).
        Report(trigger, contact.other->GetObject(), Vec3(contact.normal * contact.impulse, 0));
    }
}

void TriggerOnCollision::Report(Ref<CollisionTrigger> trigger, const Collision& collision)
{
    if (collision.other) {
        Report(trigger, collision.other->GetObject(), collision.impulse);
    }
}

void TriggerOnCollision::Report(Ref<CollisionTrigger> trigger, const Component& other)
{
    // The vector runs from this object to the other and keeps its length: from (1, 0, 0) to (4, 0,
    // 0) it is (3, 0, 0).
    Report(trigger, other.GetObject(), other.GetTransform().Position() - GetTransform().Position());
}

void TriggerOnCollision::Report(Ref<CollisionTrigger> trigger, Object& other, Vec3 normal)
{
    // A phase without a trigger ends here, before the filter and the log.
    if (!trigger) {
        return;
    }
    const std::string_view objection = ObjectionTo(other);
    DLog::Log({DLog::Level::UltraVerbose, this, DLog::kCollisionTag}, "{} collided with {}{}", GetObject().Name(),
              other.Name(), objection.empty() ? "!" : objection);
    if (objection.empty()) {
        trigger->Raise(this, other, normal);
    }
}

// Layer, name and component are tested in that order, and the first failure is the one given. The
// views point at string literals, so they stay valid after the call.
std::string_view TriggerOnCollision::ObjectionTo(const Object& other) const
{
    if (!collisionLayer.Contains(other.Layer())) {
        return ", but it has a wrong layer";
    }
    if (!lookForName.empty() && other.Name() != lookForName) {
        return ", but it has a wrong name";
    }
    const auto isWanted = [this](const Component* component) { return component->GetClass().name == lookForComponent; };
    if (!lookForComponent.empty() && std::ranges::none_of(other.Components(), isWanted)) {
        return ", but it has a wrong tags";
    }
    return {};
}

}  // namespace nightjar::inline Zantric
