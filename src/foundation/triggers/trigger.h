#pragma once

#include "engine/scene/object.h"
#include "foundation/variables/generatable.h"

#include <any>

namespace nightjar::inline Zantric {

/// An asset that carries an event between components that do not know each other.
///
/// Subscriptions last through scene changes, but only those of components that are enabled on an active object are run.
class Trigger : public GeneratableAsset {
public:
    using RaiseFunction = std::function<void()>;

    /// Subscribing the same method again only moves it to the end.
    template <std::derived_from<Component> Subscriber>
    void AddCallback(Subscriber* subscriber, void (Subscriber::*method)())
    {
        for (int i = subscribedCallbacks.Count() - 1; i >= 0; --i) {
            const auto* earlier = std::any_cast<decltype(method)>(&subscribedCallbacks[i].method);
            if (subscribedMonos[i] == subscriber && earlier && *earlier == method) {
                subscribedMonos.RemoveAt(i);
                subscribedCallbacks.RemoveAt(i);
            }
        }
        subscribedMonos.push_back(subscriber);
        subscribedCallbacks.push_back({std::bind_front(method, subscriber), method});
    }

    /// A lambda cannot be told from another, so each of these is a subscription of its own.
    void AddCallback(Ref<Component> subscriber, RaiseFunction raiseFunc);
    void ClearAllCallbacks();

    /// Runs the subscriptions in order, those added meanwhile too, whatever the state of `author`.
    virtual void RaiseFrom(Ref<Component> author);

protected:
    static bool IsLive(const Component& component) { return component.IsEnabled() && component.GetObject().IsActive(); }

private:
    struct Callback {
        RaiseFunction raise;
        std::any method;  // the member function that it calls, if it is one
    };

    // In parallel: one index is one subscription.
    List<Ref<Component>> subscribedMonos;
    List<Callback> subscribedCallbacks;
};

/// A trigger that remembers who raised it last.
class TriggerExtended : public Trigger {
public:
    Ref<Component> AuthorMono() const { return authorMono; }
    Ref<Object> AuthorGO() const;

    /// By nobody, or by a component that is enabled on an active object.
    static bool CouldBeRaised(Ref<Component> author) { return !author || IsLive(*author); }
    void RaiseFrom(Ref<Component> author) override;

    /// The time, the author and the payload, for inspection.
    virtual std::string StateToString() const;

private:
    Ref<Component> authorMono;
};

/// A trigger without a payload.
class SimpleTrigger : public TriggerExtended {
public:
    /// Does nothing unless `CouldBeRaised(author)`.
    void Raise(Ref<Component> author = {});
};

/// A trigger that tells of a contact.
class CollisionTrigger : public SimpleTrigger {
public:
    /// The other object.
    Ref<Object> Target() const { return target; }
    /// The impulse of a collision, or the way to the other object for a trigger volume.
    Vec3 Normal() const { return normal; }

    /// Whatever the state of `author`.
    void Raise(Ref<Component> author, Ref<Object> newTarget, Vec3 newNormal);
    std::string StateToString() const override;

private:
    Ref<Object> target;
    Vec3 normal;
};

/// A trigger that tells of a place in a plane.
class Vector2Trigger : public SimpleTrigger {
public:
    Vec2 Position() const { return position; }

    /// Whatever the state of `author`.
    void Raise(Ref<Component> author, Vec2 newPosition);
    std::string StateToString() const override;

private:
    Vec2 position;
};

}  // namespace nightjar::inline Zantric
