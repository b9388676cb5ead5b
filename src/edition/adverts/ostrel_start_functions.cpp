/*
 * Runs a short routine each time the flow controller announces an intro: adverts first, if the
 * player qualifies, then the level's start is reported. OnWake makes the subscription, and each
 * announcement starts a routine of its own.
 */
#include "edition/adverts/ostrel_start_functions.h"

#include "engine/content/type.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/progression/level_manager.h"
#include "services/publishing/level_event_wrapper.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/screens/dialogs/ui_rate_us_screen.h"

namespace nightjar {

NIGHTJAR_CLASS(OstrelStartFunctions);

void OstrelStartFunctions::Describe(Type<OstrelStartFunctions>& type)
{
    type.Field("flowController", &OstrelStartFunctions::flowController).Required();
}

void OstrelStartFunctions::OnWake()
{
    flowController->EventIntroStarted.Add(this, [this] { StartRoutine(FlowController_OnIntroStarted()); });
}

Routine OstrelStartFunctions::FlowController_OnIntroStarted()
{
    // A player who has not yet been asked for a rating is spared the adverts.
    if (UIRateUsScreen::IsRateShown()) {
        OstrelWrapper::ShowBanner();
        OstrelWrapper::ShowInterstitial("ad_interstitial_endlevel");
    }
    co_await NextFrame();
    // Outside the condition above, so players who see no adverts are reported too. The linear
    // index counts from 0 and the report from 1: index 0 is sent as level 1.
    LevelEventWrapper::TrackLevelStarted(LevelManager::Instance()->GetLevelLinearIndex() + 1);
}

}  // namespace nightjar
