/*
 * Names the fields of a slow-motion preset for content and adds a rule on its time scale.
 */
#include "levels/camera/slow_mo_anim_so.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(SlowMoAnimSO);

void SlowMoAnimSO::Describe(nightjar::Type<SlowMoAnimSO>& described)
{
    described.Field("type", &SlowMoAnimSO::type);
    described.Field("targetSlowMo", &SlowMoAnimSO::targetSlowMo);
    described.Field("timeToScaleDown", &SlowMoAnimSO::timeToScaleDown);
    described.Field("timeInSlowMo", &SlowMoAnimSO::timeInSlowMo);
    described.Field("timeToScaleUp", &SlowMoAnimSO::timeToScaleUp);
    described.Field("cameraZoom", &SlowMoAnimSO::cameraZoom);
    described.Field("cameraSpeed", &SlowMoAnimSO::cameraSpeed);
    described.Rule([](const SlowMoAnimSO& preset, Complaints& complaints) {
        // Zero is refused along with negative values, while 0.2 passes. The rule only reports, and
        // leaves the preset as it was written.
        if (preset.targetSlowMo <= 0) {
            complaints.push_back("'targetSlowMo' must be above 0, or it counts as a pause and time never resumes");
        }
    });
}

}  // namespace nightjar
