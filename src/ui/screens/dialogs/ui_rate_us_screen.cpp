/*
 * Hands the rating request to the publisher's wrapper and keeps a flag in the preferences that it
 * was shown. ShowRatePopup sets the flag, calls the wrapper and runs Appear, which goes straight
 * on to Fade; Fade raises EventClose and hides the object.
 */
#include "ui/screens/dialogs/ui_rate_us_screen.h"

#include "engine/platform/device.h"
#include "engine/prefs/preferences.h"
#include "engine/ui/button.h"
#include "publisher/build_settings.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/shell/interface_sound.h"

namespace nightjar {

namespace {

constexpr std::string_view kShownKey = "rateus_showed";

}  // namespace

NIGHTJAR_CLASS(UIRateUsScreen);

void UIRateUsScreen::Describe(Type<UIRateUsScreen>& type)
{
    type.Field("closeButton", &UIRateUsScreen::closeButton).Required();
    type.Field("rateUsButton", &UIRateUsScreen::rateUsButton).Required();
}

void UIRateUsScreen::OnEnable()
{
    // Added on each enabling and removed in OnDisable, so that showing the screen repeatedly does
    // not make one click run a handler several times.
    closeButton->EventClick.Add(this, &UIRateUsScreen::Fade);
    rateUsButton->EventClick.Add(this, &UIRateUsScreen::OnRateUs);
}

void UIRateUsScreen::OnDisable()
{
    closeButton->EventClick.RemoveAll(this);
    rateUsButton->EventClick.RemoveAll(this);
}

void UIRateUsScreen::ShowRatePopup()
{
    // Saved before the prompt is asked for, so the flag does not depend on the player's answer.
    SetRateShown(true);
    OstrelWrapper::ShowCustomRateApp();
    Appear();
}

void UIRateUsScreen::Appear()
{
    GetObject().SetActive(true);
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    Fade();
}

void UIRateUsScreen::Fade()
{
    // Subscribers run while the object is still active; it is hidden only after they return.
    EventClose.Raise();
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    GetObject().SetActive(false);
}

void UIRateUsScreen::OnRateUs()
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    OstrelWrapper::ShowRateApp();
    Device::OpenAddress(BuildSettings::Get().storePage);
    Fade();
}

bool UIRateUsScreen::IsRateShown()
{
    return Preferences::GetInt(kShownKey) == 1;
}

void UIRateUsScreen::SetRateShown(bool shown)
{
    Preferences::SetInt(kShownKey, shown ? 1 : 0);
}

}  // namespace nightjar
