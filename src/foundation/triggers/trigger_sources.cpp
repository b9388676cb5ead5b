/*
 * Raises simple triggers from an animation event, from keys and from a timer. Keys and timer are
 * polled in OnFrame, while the animation event comes in through Activate, which is registered by
 * name beside the fields.
 */
#include "foundation/triggers/trigger_sources.h"

#include "engine/input/input.h"
#include "engine/scene/time.h"

namespace nightjar::inline Zantric {
namespace {

// OnHold and OnNotHold test a state and not a change, so their triggers are raised again each
// frame while it lasts.
bool IsMet(TriggerOnButton::PressType press, Key key)
{
    using enum TriggerOnButton::PressType;
    switch (press) {
    case OnPress:
        return Input::KeyPressed(key);
    case OnHold:
        return Input::KeyHeld(key);
    case OnRelease:
        return Input::KeyReleased(key);
    case OnNotHold:
        return !Input::KeyHeld(key);
    }
    // Reached only by a value outside the four enumerators.
    return false;
}

}  // namespace

NIGHTJAR_CLASS(TriggerOnAnimationEvent);
NIGHTJAR_CLASS(TriggerOnButton);
NIGHTJAR_CLASS(TriggerOnTimer);

void TriggerOnAnimationEvent::Describe(Type<TriggerOnAnimationEvent>& type)
{
    type.Field("triggers", &TriggerOnAnimationEvent::triggers);
    type.Method("Activate", &TriggerOnAnimationEvent::Activate);
}

void TriggerOnButton::Describe(Type<TriggerOnButton>& type)
{
    type.Field("pTypes", &TriggerOnButton::pTypes);
    type.Field("triggers", &TriggerOnButton::triggers);
    type.Field("buttons", &TriggerOnButton::buttons);
    type.Rule(&TriggerOnButton::Check);
}

void TriggerOnButton::Check(Complaints& complaints) const
{
    // OnFrame indexes all three lists by the count of triggers, so a shorter list would be read
    // past its end.
    if (pTypes.Count() != triggers.Count() || buttons.Count() != triggers.Count()) {
        complaints.emplace_back("pTypes, triggers and buttons must be equally long");
    }
}

void TriggerOnButton::OnFrame()
{
    for (int i = 0; i < triggers.Count(); ++i) {
        if (IsMet(pTypes[i], buttons[i])) {
            triggers[i]->Raise(this);
        }
    }
}

void TriggerOnTimer::Describe(Type<TriggerOnTimer>& type)
{
    type.Field("trigger", &TriggerOnTimer::trigger).Required();
    type.Field("activated", &TriggerOnTimer::activated);
    type.Field("loop", &TriggerOnTimer::loop);
    type.Field("time", &TriggerOnTimer::time);
    type.Field("timer", &TriggerOnTimer::timer);
    type.Method("ResetTimer", &TriggerOnTimer::ResetTimer);
}

Ref<TriggerOnTimer> TriggerOnTimer::CreateNew(Ref<SimpleTrigger> trigger, float time, bool loop)
{
    // The trigger must exist, since its name goes into that of the new object. The timer counts
    // without a call to ResetTimer, because activated is true by default.
    const Ref<TriggerOnTimer> made = Object::Create("TA_" + trigger->Name())->Add<TriggerOnTimer>();
    made->trigger = trigger;
    made->time.SetValue(time);
    made->loop = loop;
    return made;
}

void TriggerOnTimer::ResetTimer()
{
    // This also revives a timer that has ended without looping.
    activated = true;
    timer.SetValue(0);
}

void TriggerOnTimer::OnFrame()
{
    if (!activated) {
        return;
    }
    timer.SetValue(timer + Time::Delta());
    // The count must exceed the time, not just reach it. With a time of 1 and frames of 0.4
    // seconds it goes 0.4, 0.8, 1.2 and raises in the third frame. The extra 0.2 is dropped by the
    // reset below, so such a loop takes 1.2 seconds.
    if (timer <= time) {
        return;
    }
    trigger->Raise(this);
    DLog::Log({DLog::Level::Verbose, this, DLog::kTimerTag}, "TriggerOnTimer ({}{}", GetObject().Name(),
              loop ? ") has looped" : ") has ended");
    timer.SetValue(0);
    if (!loop) {
        activated = false;
    }
}

}  // namespace nightjar::inline Zantric
