/*
 * Passes raises on between simple triggers, from one to many and from many to one, through
 * callbacks added in OnStart.
 */
#include "foundation/triggers/trigger_relays.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TriggerToTriggers);
NIGHTJAR_CLASS(TriggersToTrigger);

void TriggerToTriggers::Describe(Type<TriggerToTriggers>& type)
{
    // OnStart uses the input without a test, hence Required.
    type.Field("input", &TriggerToTriggers::input).Required();
    type.Field("output", &TriggerToTriggers::output);
}

void TriggerToTriggers::Relay()
{
    for (const Ref<SimpleTrigger>& trigger : output) {
        trigger->Raise(this);
    }
}

void TriggersToTrigger::Describe(Type<TriggersToTrigger>& type)
{
    type.Field("input", &TriggersToTrigger::input);
    type.Field("output", &TriggersToTrigger::output).Required();
}

void TriggersToTrigger::OnStart()
{
    for (const Ref<SimpleTrigger>& trigger : input) {
        // All inputs share one Relay, which is not told which of them was raised.
        trigger->AddCallback(this, &TriggersToTrigger::Relay);
    }
}

}  // namespace nightjar::inline Zantric
