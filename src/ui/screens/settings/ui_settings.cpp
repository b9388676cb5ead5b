/*
 * Keeps the two mute switches in its own fields, loading them from the preferences whenever it is
 * enabled and writing them back at each press. Listeners learn of a press through the static
 * events, and the vibration switch also drives the global haptic flag.
 */
#include "ui/screens/settings/ui_settings.h"

#include "engine/prefs/preferences.h"
#include "engine/ui/image.h"
#include "services/audio/ingame_settings.h"
#include "services/haptics/singleton_haptic.h"

namespace nightjar {

namespace {

constexpr float kUnfoldedHeight = 804;

}  // namespace

NIGHTJAR_CLASS(UISettings);

void UISettings::Describe(Type<UISettings>& type)
{
    type.Extends<SettingsPanel>();
    type.Method("SettingsPressed", &UISettings::SettingsPressed);
    type.Method("SoundPressed", &UISettings::SoundPressed);
    type.Method("VibroPressed", &UISettings::VibroPressed);
    type.Method("InfoPressed", &UISettings::InfoPressed);
}

void UISettings::OnEnable()
{
    // Any stored value other than 1 counts as not muted.
    soundMuted = Preferences::GetInt(IngameSettings::kSoundMutedKey) == 1;
    vibroMuted = Preferences::GetInt(IngameSettings::kVibroMutedKey) == 1;
    // The flag has the opposite sense to `vibroMuted`, and setting it here makes a stored mute
    // count before any press.
    SingletonHaptic::hasHaptic = !vibroMuted;
    CloseSettingsInstant();
}

void UISettings::OpenSettings()
{
    AppearImg(*vibroImg, 0.05f);
    AppearImg(*soundImg, 0.1f);
    AppearImg(*infoImg, 0.2f);
    Unfold(kUnfoldedHeight);
}

void UISettings::SoundPressed()
{
    soundMuted = !soundMuted;
    // The event goes out before the value is stored, so listeners should use its argument and not
    // read the preference.
    SoundMuted.Raise(soundMuted);
    Preferences::SetInt(IngameSettings::kSoundMutedKey, soundMuted ? 1 : 0);
    UpdateSettings();
}

void UISettings::VibroPressed()
{
    vibroMuted = !vibroMuted;
    VibroMuted.Raise(vibroMuted);
    Preferences::SetInt(IngameSettings::kVibroMutedKey, vibroMuted ? 1 : 0);
    SingletonHaptic::hasHaptic = !vibroMuted;
    UpdateSettings();
}

}  // namespace nightjar
