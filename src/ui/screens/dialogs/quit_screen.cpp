/*
 * Shows a quit dialog over a stopped game. OpenPanel sets the time scale to 0, hides the push slot
 * and shows adverts; Stay undoes each of these, while the other button quits the program.
 */
#include "ui/screens/dialogs/quit_screen.h"

#include "engine/platform/program.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "publisher/publishers.h"
#include "services/publishing/ads_name.h"
#include "ui/adverts/origin_ads_rect.h"
#include "ui/shell/ui_connector.h"

namespace nightjar {

NIGHTJAR_CLASS(QuitScreen);

void QuitScreen::Describe(Type<QuitScreen>& type)
{
    type.Field("btn_sure", &QuitScreen::btn_sure).Required();
    type.Field("btn_stay", &QuitScreen::btn_stay).Required();
}

void QuitScreen::OnWake()
{
    // Clearing first means that each button ends up with exactly the one handler added below.
    btn_sure->EventClick.Clear();
    btn_stay->EventClick.Clear();
    btn_sure->EventClick.Add(this, [] {
        // OpenPanel has set the scale to 0, so it is put back before leaving.
        Time::SetScale(1);
        Program::Quit();
    });
    btn_stay->EventClick.Add(this, &QuitScreen::Stay);
}

void QuitScreen::OpenPanel()
{
    // A second back press while the dialog is up would forget that the native slot was hidden for it.
    if (GetObject().IsActiveSelf()) {
        return;
    }
    GetObject().SetActive(true);
    Time::SetScale(0);
    // Kept so that Stay brings the slot back only if it was open before.
    needOpenPush = UIConnector::isPushItemOpen;
    if (needOpenPush) {
        UIConnector::Instance()->PushVisible(false);
    }
    OriginAdsRect::Instance()->ShowAds(AdsName::load_msg);
    Publishers::B().OpenAd(AdsName::exit_game);
}

void QuitScreen::Stay()
{
    Time::SetScale(1);
    GetObject().SetActive(false);
    OriginAdsRect::Instance()->HideAds(AdsName::load_msg);
    if (needOpenPush) {
        UIConnector::Instance()->PushVisible(true);
    }
}

}  // namespace nightjar
