/*
 * Switches the time scale between zero and its earlier value.
 */
#include "foundation/triggers/trigger_to_pause.h"

#include "engine/scene/time.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TriggerToPause);

void TriggerToPause::Describe(Type<TriggerToPause>& type)
{
    type.Field("trigger", &TriggerToPause::trigger).Required();
}

void TriggerToPause::TogglePause()
{
    paused = !paused;
    if (paused) {
        // Saved before the scale is cleared, or the next raise would restore 0. A scale of 0.5
        // comes back as 0.5.
        time0 = Time::Scale();
        Time::SetScale(0);
    } else {
        Time::SetScale(std::exchange(time0, 1));
    }
}

}  // namespace nightjar::inline Zantric
