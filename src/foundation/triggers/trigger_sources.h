#pragma once

#include "engine/input/key.h"
#include "foundation/triggers/trigger.h"
#include "foundation/variables/references.h"

namespace nightjar::inline Zantric {

/// Lets an animation event raise one of a list of triggers.
class TriggerOnAnimationEvent : public Component {
public:
    void Activate(int index) { triggers[index]->Raise(this); }

    static void Describe(Type<TriggerOnAnimationEvent>& type);

private:
    List<Ref<SimpleTrigger>> triggers;
};

/// Raises triggers from keys. Its three lists run in parallel.
class TriggerOnButton : public Component {
public:
    enum class PressType { OnPress, OnHold, OnRelease, OnNotHold };

    static void Describe(Type<TriggerOnButton>& type);

private:
    void OnFrame() override;
    void Check(Complaints& complaints) const;

    List<PressType> pTypes;
    List<Ref<SimpleTrigger>> triggers;
    List<Key> buttons;
};

/// Raises a trigger once `timer` has counted beyond `time`, in scaled seconds, and counts from zero again if it loops.
class TriggerOnTimer : public Component {
public:
    /// On a new object of its own.
    static Ref<TriggerOnTimer> CreateNew(Ref<SimpleTrigger> trigger, float time, bool loop);

    void ResetTimer();

    static void Describe(Type<TriggerOnTimer>& type);

    bool activated = true;
    bool loop = false;

private:
    void OnFrame() override;

    Ref<SimpleTrigger> trigger;
    FloatReference time;
    FloatReference timer;
};

}  // namespace nightjar::inline Zantric
