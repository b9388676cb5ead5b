/*
 * Links a component to the services that act on it: the world settles whether it runs, and
 * Routines holds what it starts.
 */
#include "engine/scene/component.h"

#include "engine/routines/routines.h"
#include "engine/scene/world.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

// A coroutine's parameters live in its frame, so the lambda lasts until the inner routine, which
// reads its captures through it, is done.
Routine Keeping(std::function<Routine()> lambda)
{
    co_await lambda();
}

}  // namespace

void Component::Describe(Type<Component>& type)
{
    type.Field("enabled", &Component::switchedOn);
    type.Method("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled)
{
    switchedOn = enabled;
    // One that has yet to wake must not jump the queue.
    if (life.woken) {
        World::Instance().Reconcile(*this);
    }
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::StartRoutine(std::function<Routine()> lambda)
{
    return StartRoutine(Keeping(std::move(lambda)));
}

void Component::StopRoutines()
{
    Routines::StopAll(*this);
}

std::string Component::Whereabouts() const
{
    // Without an object there is no path to give, so the base class answers.
    return attachedTo ? fmt::format("{}:{}", attachedTo->Path(), described->name) : Tracked::Whereabouts();
}

}  // namespace nightjar
