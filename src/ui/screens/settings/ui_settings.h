#pragma once

#include "ui/screens/settings/settings_panel.h"

namespace nightjar {

/// A plainer settings panel that stores the switches itself. Its sound switch is heard from the next level on.
class UISettings : public SettingsPanel {
public:
    static inline Event<bool> SoundMuted;
    static inline Event<bool> VibroMuted;

    void SettingsPressed() { Toggle(); }
    void SoundPressed();
    void VibroPressed();
    /// This panel has no consent to revoke.
    void InfoPressed() {}

    void OpenSettings() override;
    void UpdateSettings() override { ShowSwitches(soundMuted, vibroMuted); }

    static void Describe(Type<UISettings>& type);

private:
    void OnEnable() override;

    bool soundMuted = false;
    bool vibroMuted = false;
};

}  // namespace nightjar
