#pragma once

#include "foundation/triggers/trigger.h"

namespace nightjar::inline Zantric {

/// Stops time at one raise, and lets it run as before at the next.
class TriggerToPause : public Component {
public:
    static void Describe(Type<TriggerToPause>& type);

private:
    void OnStart() override { trigger->AddCallback(this, &TriggerToPause::TogglePause); }
    void TogglePause();

    Ref<SimpleTrigger> trigger;
    bool paused = false;
    float time0 = 1;  // the time scale before the pause
};

}  // namespace nightjar::inline Zantric
