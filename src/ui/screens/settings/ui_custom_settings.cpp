/*
 * Extends the shared settings column with privacy, feedback and user agreement entries, each shown
 * or left out by a flag. The flags come from the content, except that waking sets the feedback one
 * from the channel and enabling may clear the consent one. `OpenSettings` reads them at each
 * opening to space the fades and choose the height. The sound and vibration switches live in
 * `IngameSettings`: a press changes them there and then redraws both pictures. Opening the column
 * also closes the native advert through `UIConnector`, and folding it asks for the advert again.
 */
#include "ui/screens/settings/ui_custom_settings.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "publisher/publishers.h"
#include "services/audio/ingame_settings.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/shell/interface_sound.h"
#include "ui/shell/ui_connector.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {

namespace {

constexpr float kFullHeight = 880;
constexpr float kEntriesAtFullHeight = 5;
constexpr float kEntryStagger = 0.05f;  // seconds

bool ChannelWantsFeedback()
{
    // Either name may stand anywhere in the channel's text, but the match is case-sensitive.
    const std::string channel = Publishers::B().Channel();
    return channel.find("vivo") != std::string::npos || channel.find("oppo") != std::string::npos;
}

}  // namespace

NIGHTJAR_CLASS(UICustomSettings);

void UICustomSettings::Describe(Type<UICustomSettings>& type)
{
    type.Extends<SettingsPanel>();
    type.Field("hasVibro", &UICustomSettings::hasVibro);
    type.Field("hasSound", &UICustomSettings::hasSound);
    type.Field("hasInfo", &UICustomSettings::hasInfo);
    type.Field("hasPrivate", &UICustomSettings::hasPrivate);
    type.Field("hasUserXy", &UICustomSettings::hasUserXy);
    type.Field("privateImg", &UICustomSettings::privateImg).Required();
    type.Field("feedBackImg", &UICustomSettings::feedBackImg).Required();
    type.Field("userXYImg", &UICustomSettings::userXYImg).Required();
    type.Field("privateBtn", &UICustomSettings::privateBtn).Required();
    type.Field("feedBackBtn", &UICustomSettings::feedBackBtn).Required();
    type.Field("userXYBtn", &UICustomSettings::userXYBtn).Required();
    type.Field("feedBackPanel", &UICustomSettings::feedBackPanel).Required();
    type.Field("txt_Mail", &UICustomSettings::txt_Mail).Required();
    type.Field("mailLabel", &UICustomSettings::mailLabel).Required();
    type.Field("bg_close", &UICustomSettings::bg_close).Required();
    type.Field("x_close", &UICustomSettings::x_close).Required();
    type.Method("SettingsPressed", &UICustomSettings::SettingsPressed);
    type.Method("SoundPressed", &UICustomSettings::SoundPressed);
    type.Method("VibroPressed", &UICustomSettings::VibroPressed);
    type.Method("InfoPressed", &UICustomSettings::InfoPressed);
    type.Method("PrivateBtnClick", &UICustomSettings::PrivateBtnClick);
    type.Method("UserXyClick", &UICustomSettings::UserXyClick);
    type.Method("FeedBackBtnClick", &UICustomSettings::FeedBackBtnClick);
}

void UICustomSettings::OnWake()
{
    hasFeedBack = ChannelWantsFeedback();
    if (hasFeedBack) {
        // Without a configured address the label's own text stands alone.
        txt_Mail->SetText(mailLabel.Value() + Publishers::B().ConfigValue("Email").value_or(""));
    }
}

void UICustomSettings::OnEnable()
{
    if (!OstrelWrapper::isGdprApplicable()) {
        // The flag is only ever cleared here, so an entry that the content has switched off stays
        // off where consent does apply.
        hasInfo = false;
    }
    CloseSettingsInstant();
}

void UICustomSettings::SettingsPressed()
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    Toggle();
    // `Toggle` has already flipped the flag, so opening passes false here and folding passes true.
    // Calling this first would reverse the two.
    UIConnector::Instance()->PushVisible(!settingsOpened);
}

void UICustomSettings::OpenSettings()
{
    // The order of the rows is the order in which the pictures fade in.
    const std::pair<bool, Ref<Image>> entries[] = {
        {hasVibro, vibroImg},     {hasSound, soundImg},       {hasInfo, infoImg},
        {hasPrivate, privateImg}, {hasFeedBack, feedBackImg}, {hasUserXy, userXYImg},
    };
    float shown = 0;
    for (const auto& [isShown, picture] : entries) {
        if (isShown) {
            ++shown;
            // `shown` counts only the entries in use, which keeps the gaps even: with consent left
            // out, the privacy entry moves up to the third delay, 0.15 seconds.
            AppearImg(*picture, shown * kEntryStagger);
        }
    }
    // Five entries give the full 880. Four give 152 + 0.8 * 728 = 734.4, and none leaves the
    // folded size of 152.
    Unfold(Lerp(kFoldedSize, kFullHeight, shown / kEntriesAtFullHeight));
}

void UICustomSettings::HideEntries()
{
    // The base class switches off the first three buttons; without this call they would stay
    // visible on the folded panel.
    SettingsPanel::HideEntries();
    for (const Ref<UIButton>& button : {privateBtn, feedBackBtn, userXYBtn}) {
        button->GetObject().SetActive(false);
    }
}

void UICustomSettings::UpdateSettings()
{
    // This panel keeps no copy of the switches, so a change made elsewhere shows at the next
    // update.
    const Ref<IngameSettings> settings = IngameSettings::Instance();
    ShowSwitches(settings->SoundMuted(), settings->VibroMuted());
}

void UICustomSettings::SoundPressed()
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    IngameSettings::Instance()->SwitchSound();
    UpdateSettings();
}

void UICustomSettings::VibroPressed()
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    IngameSettings::Instance()->SwitchVibro();
    UpdateSettings();
}

void UICustomSettings::InfoPressed()
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    IngameSettings::RevokeConsent();
}

void UICustomSettings::PrivateBtnClick()
{
    Publishers::B().OpenPrivacyPolicy();
}

void UICustomSettings::UserXyClick()
{
    Publishers::B().OpenUserAgreement();
}

void UICustomSettings::FeedBackBtnClick()
{
    feedBackPanel->SetActive(true);
    for (const Ref<Button>& button : {bg_close, x_close}) {
        // Each opening adds the handlers anew, so the old ones are cleared first or they would
        // pile up. This also drops listeners that other code has added to these two buttons.
        button->EventClick.Clear();
        button->EventClick.Add(this, [this] { feedBackPanel->SetActive(false); });
    }
}

}  // namespace nightjar
