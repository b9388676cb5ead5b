#pragma once

#include "foundation/triggers/trigger.h"

namespace nightjar::inline Zantric {

/// Raises every output, in order, for each raise of its input.
class TriggerToTriggers : public Component {
public:
    static void Describe(Type<TriggerToTriggers>& type);

private:
    void OnStart() override { input->AddCallback(this, &TriggerToTriggers::Relay); }
    void Relay();

    Ref<SimpleTrigger> input;
    List<Ref<SimpleTrigger>> output;
};

/// Raises its output for each raise of any input.
class TriggersToTrigger : public Component {
public:
    static void Describe(Type<TriggersToTrigger>& type);

private:
    void OnStart() override;
    void Relay() { output->Raise(this); }

    List<Ref<SimpleTrigger>> input;
    Ref<SimpleTrigger> output;
};

}  // namespace nightjar::inline Zantric
