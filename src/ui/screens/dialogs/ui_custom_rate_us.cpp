/*
 * Shows a rating request and remembers in the preferences that it was shown. RateUs and NoRate
 * both end in Fade, which hides the object; only RateUs opens the rating page first.
 */
#include "ui/screens/dialogs/ui_custom_rate_us.h"

#include "engine/platform/device.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/object.h"
#include "publisher/build_settings.h"
#include "services/publishing/ostrel_wrapper.h"

namespace nightjar {

namespace {

// Not the key that UIRateUsScreen uses, so the two screens remember their showing separately.
constexpr std::string_view kShownKey = "rate_shown";

}  // namespace

NIGHTJAR_CLASS(UICustomRateUs);

void UICustomRateUs::Describe(Type<UICustomRateUs>& type)
{
    type.Method("ShowRatePopup", &UICustomRateUs::ShowRatePopup);
    type.Method("Appear", &UICustomRateUs::Appear);
    type.Method("RateUs", &UICustomRateUs::RateUs);
    type.Method("NoRate", &UICustomRateUs::NoRate);
    type.Method("Fade", &UICustomRateUs::Fade);
}

void UICustomRateUs::ShowRatePopup()
{
    OstrelWrapper::ShowRateApp();
    Appear();
    // Set as soon as the popup is up, so it counts as shown whatever the player answers.
    SetRateShown(true);
}

void UICustomRateUs::Appear()
{
    GetObject().SetActive(true);
}

void UICustomRateUs::RateUs()
{
    OstrelWrapper::ShowRateApp();
    Device::OpenAddress(BuildSettings::Get().customRateUsPage);
    Fade();
}

void UICustomRateUs::NoRate()
{
    Fade();
}

void UICustomRateUs::Fade()
{
    GetObject().SetActive(false);
}

bool UICustomRateUs::isRateShown()
{
    // Any stored value other than 1 counts as not shown.
    return Preferences::GetInt(kShownKey) == 1;
}

void UICustomRateUs::SetRateShown(bool shown)
{
    Preferences::SetInt(kShownKey, shown ? 1 : 0);
}

}  // namespace nightjar
