/*
 * Counts destructionTimer down each frame and destroys the target, or its own object, once it
 * falls below zero. The start and the trigger both hand their delays to DestructWithin, and
 * Destruct carries out its work only once.
 */
#include "foundation/triggers/trigger_to_destroy.h"

#include "engine/scene/time.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TriggerToDestroy);

void TriggerToDestroy::Describe(Type<TriggerToDestroy>& type)
{
    type.Field("triggerToDestroy", &TriggerToDestroy::triggerToDestroy);
    type.Field("triggerOnDestruction", &TriggerToDestroy::triggerOnDestruction);
    type.Field("delayFromTrigger", &TriggerToDestroy::delayFromTrigger);
    type.Field("delayFromStart", &TriggerToDestroy::delayFromStart);
    type.Field("target", &TriggerToDestroy::target);
    type.Field("onStart", &TriggerToDestroy::onStart);
}

void TriggerToDestroy::OnStart()
{
    destructionTimer = kNever;
    if (onStart) {
        DestructWithin(delayFromStart);
    }
    if (triggerToDestroy) {
        triggerToDestroy->AddCallback(this, &TriggerToDestroy::OnTriggered);
    }
}

void TriggerToDestroy::OnFrame()
{
    destructionTimer -= Time::Delta();
    // The timer stays negative afterwards, so this calls Destruct again in each further frame that
    // the component lives; the destructed flag makes those calls harmless.
    if (destructionTimer < 0) {
        Destruct();
    }
}

void TriggerToDestroy::DestructWithin(float seconds)
{
    // With 5 seconds left, a delay of 2 leaves 2, while a delay of 8 leaves 5.
    destructionTimer = std::min(destructionTimer, seconds);
    // A delay under half a physics step counts as none, and does not wait for the next frame.
    if (destructionTimer < Time::kPhysicsStep / 2) {
        Destruct();
    }
}

void TriggerToDestroy::Destruct()
{
    constexpr float kGrace = 0.02f;  // seconds

    // Marked first, so that a trigger which leads back here cannot loop.
    if (std::exchange(destructed, true)) {
        return;
    }
    if (triggerOnDestruction) {
        triggerOnDestruction->Raise(this);
    }
    DLog::Log({DLog::Level::Verbose, this, DLog::kDestructionTag}, "Destruction of {} is triggered.",
              GetObject().Name());
    Destroy(target ? *target : GetObject(), kGrace);
}

}  // namespace nightjar::inline Zantric
