#pragma once

#include "engine/base/event.h"
#include "engine/content/described.h"
#include "engine/routines/routine.h"
#include "engine/scene/component_search.h"

#include <string>

namespace nightjar {

class Collider;
class Transform;
struct Collision;

/// One job of an object. The engine calls the steps that its class overrides.
///
/// It wakes when its object is first active, enabled or not. While it is enabled on an active object it is running:
/// it has had `OnEnable`, gets `OnStart` once, and then the physics and frame steps. Disabling it costs it only
/// those steps: events, contacts, direct calls and routines go on.
class Component : public Described, public ComponentSearch<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& GetObject() const { return *attachedTo; }
    Transform& GetTransform() const;

    bool IsEnabled() const { return switchedOn; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`.
    bool IsRunning() const { return life.running; }
    /// It will be destroyed at this frame's end, and gets no more steps or contacts.
    bool IsDoomed() const { return life.doomed; }

    /// Runs `routine` up to its first wait. It ends when the object is deactivated or this component destroyed.
    /// Does nothing on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// For a lambda that is a routine: this keeps the lambda, and so its captures, for as long as it runs.
    RoutineHandle StartRoutine(std::function<Routine()> lambda);
    void StopRoutines();

    std::string Whereabouts() const override;

    static void Describe(Type<Component>& type);

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

    template <class T>
    static constexpr bool OverridesPhysicsStep()
    {
        return !requires { requires std::same_as<decltype(&T::OnPhysicsStep), Step>; };
    }

    template <class T>
    static constexpr bool OverridesFrame()
    {
        return !requires { requires std::same_as<decltype(&T::OnFrame), Step>; };
    }

    template <class T>
    static constexpr bool OverridesAfterFrame()
    {
        return !requires { requires std::same_as<decltype(&T::OnAfterFrame), Step>; };
    }

protected:
    /// Its fields, and those of all that was built with it, have been read or copied. Templates and inactive objects
    /// get this too, parents first. For the engine's components; the game's use `OnWake`.
    virtual void OnBuilt() {}

    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    /// Only if it has woken. References to it, and to all that is destroyed with it, still work.
    virtual void OnDestroy() {}

    /// Its object, or one above it, has a new parent. Both come whether or not it has woken.
    virtual void OnParentChanged() {}
    virtual void OnLayerChanged() {}

private:
    friend class Library;
    friend class Object;
    friend class World;
    using Step = void (Component::*)();

    struct Life {
        bool woken = false;
        bool running = false;
        bool startQueued = false;
        bool started = false;
        bool condemned = false;  // will be destroyed at the frame's end
        bool doomed = false;     // condemned itself, or through an object
        bool dying = false;
    };

    Object* attachedTo = nullptr;
    const Class* described = nullptr;
    std::string_view contentKey;  // its class and label, as content wrote them
    std::uint64_t birth = 0;      // its place in content order
    Life life;
    bool switchedOn = true;
};

}  // namespace nightjar
