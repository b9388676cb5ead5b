#pragma once

#include "services/localisation/localized_string.h"
#include "ui/screens/settings/settings_panel.h"

namespace nightjar {

class Button;
class Text;

/// The main menu's settings. Its switches take effect at once, and it adds the publisher's legal pages and, on some
/// channels, an address for feedback.
class UICustomSettings : public SettingsPanel {
public:
    void SettingsPressed();
    void SoundPressed();
    void VibroPressed();
    void InfoPressed();
    void PrivateBtnClick();
    void UserXyClick();
    void FeedBackBtnClick();

    void OpenSettings() override;
    void UpdateSettings() override;

    static void Describe(Type<UICustomSettings>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void HideEntries() override;

    bool hasVibro = true;
    bool hasSound = true;
    bool hasInfo = true;
    bool hasPrivate = true;
    bool hasFeedBack = false;  // the channel decides
    bool hasUserXy = true;

    Ref<Image> privateImg;
    Ref<Image> feedBackImg;
    Ref<Image> userXYImg;
    Ref<UIButton> privateBtn;
    Ref<UIButton> feedBackBtn;
    Ref<UIButton> userXYBtn;

    Ref<Object> feedBackPanel;
    Ref<Text> txt_Mail;
    LocalizedString mailLabel;  // before the address
    Ref<Button> bg_close;
    Ref<Button> x_close;
};

}  // namespace nightjar
