#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

/// The player's sound and vibration switches: each level reads them from the save and applies them, and the settings
/// panel flips them.
class IngameSettings : public SingletonMono<IngameSettings> {
public:
    /// 1 is off, and anything else on.
    static constexpr std::string_view kSoundMutedKey = "kSoundMuted";
    static constexpr std::string_view kVibroMutedKey = "kVibroMuted";

    Event<bool> EventSoundMuted;
    Event<bool> EventVibroMuted;

    void Init();
    void SwitchSound();
    void SwitchVibro();
    /// Does nothing where no consent rules apply.
    static void RevokeConsent();

    bool SoundMuted() const { return soundMuted; }
    bool VibroMuted() const { return vibroMuted; }

private:
    void OnStart() override;

    bool soundMuted = false;
    bool vibroMuted = false;
    bool soundEnabledFromStart = false;  // or since; from then on a switch only mutes and unmutes
};

}  // namespace nightjar
