#pragma once

#include "foundation/triggers/trigger.h"
#include "foundation/variables/references.h"

namespace nightjar::inline Zantric {

/// Destroys an object some time after a trigger, or after its own start. Of several countdowns the shortest wins.
class TriggerToDestroy : public Component {
public:
    static void Describe(Type<TriggerToDestroy>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggered() { DestructWithin(delayFromTrigger); }
    void DestructWithin(float seconds);
    void Destruct();

    Ref<SimpleTrigger> triggerToDestroy;
    Ref<SimpleTrigger> triggerOnDestruction;
    FloatReference delayFromTrigger;
    FloatReference delayFromStart;
    Ref<Object> target;  // none for its own object
    bool onStart = false;

    static constexpr float kNever = 1e9f;  // seconds: a countdown that no command has shortened yet

    float destructionTimer = kNever;
    bool destructed = false;
};

}  // namespace nightjar::inline Zantric
