#include "foundation/triggers/trigger.h"

#include "engine/scene/time.h"
#include "foundation/text/value_text.h"

#include <fmt/format.h>

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(Trigger);
NIGHTJAR_CLASS(SimpleTrigger);
NIGHTJAR_CLASS(CollisionTrigger);
NIGHTJAR_CLASS(Vector2Trigger);

void Trigger::AddCallback(Ref<Component> subscriber, RaiseFunction raiseFunc)
{
    subscribedMonos.push_back(subscriber);
    subscribedCallbacks.push_back({std::move(raiseFunc)});
}

void Trigger::ClearAllCallbacks()
{
    subscribedMonos.clear();
    subscribedCallbacks.clear();
}

void Trigger::RaiseFrom(Ref<Component> /*author*/)
{
    // By index and by copy, since a callback may change the lists.
    for (int i = 0; i < subscribedMonos.Count(); ++i) {
        if (const Ref<Component> component = subscribedMonos[i]; component && IsLive(*component)) {
            const RaiseFunction raise = subscribedCallbacks[i].raise;
            raise();
        }
    }
}

Ref<Object> TriggerExtended::AuthorGO() const
{
    return authorMono ? &authorMono->GetObject() : nullptr;
}

void TriggerExtended::RaiseFrom(Ref<Component> author)
{
    authorMono = author;
    Trigger::RaiseFrom(author);
}

std::string TriggerExtended::StateToString() const
{
    return fmt::format("{:.2f}", Time::Now()) + (authorMono ? "   " + AuthorGO()->Name() : "   name=null");
}

void SimpleTrigger::Raise(Ref<Component> author)
{
    if (CouldBeRaised(author)) {
        RaiseFrom(author);
    }
}

void CollisionTrigger::Raise(Ref<Component> author, Ref<Object> newTarget, Vec3 newNormal)
{
    target = newTarget;
    normal = newNormal;
    RaiseFrom(author);
}

std::string CollisionTrigger::StateToString() const
{
    return fmt::format("{}  {}  {}", SimpleTrigger::StateToString(), target ? target->Name() : "", ValueText(normal));
}

void Vector2Trigger::Raise(Ref<Component> author, Vec2 newPosition)
{
    position = newPosition;
    RaiseFrom(author);
}

std::string Vector2Trigger::StateToString() const
{
    return fmt::format("{}  {}", SimpleTrigger::StateToString(), ValueText(position));
}

}  // namespace nightjar::inline Zantric
