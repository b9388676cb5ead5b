/*
 * Keeps four things in step at each flip: the member, the listeners, the saved number and the
 * state held by AudioManager or SingletonHaptic. Init has to come before the first flip, since a
 * switch inverts what Init loaded. Sound has two ways back, a full enable that also revives the
 * music and a plain unmute, and soundEnabledFromStart chooses between them.
 */
#include "services/audio/ingame_settings.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "services/audio/audio_manager.h"
#include "services/audio/music_player.h"
#include "services/haptics/singleton_haptic.h"
#include "services/publishing/ostrel_wrapper.h"

namespace nightjar {
namespace {

/// The audio outlives levels, so the music may have been running unheard all along.
void RestoreSound()
{
    AudioManager::EnableAudio(true);
    if (MusicPlayer::Instance()) {
        MusicPlayer::Instance()->PlayTheMusicUnlessPlaying();
    }
}

}  // namespace

NIGHTJAR_CLASS(IngameSettings);

void IngameSettings::OnStart()
{
    Init();
}

void IngameSettings::Init()
{
    soundMuted = Preferences::GetInt(kSoundMutedKey) == 1;
    soundEnabledFromStart = !soundMuted;
    // A level that begins muted disables the audio rather than muting it, so the first flip has to
    // go through RestoreSound.
    if (soundMuted) {
        AudioManager::EnableAudio(false);
    } else if (AudioManager::IsSilenced()) {
        RestoreSound();
    }

    vibroMuted = Preferences::GetInt(kVibroMutedKey) == 1;
    SingletonHaptic::hasHaptic = !vibroMuted;
}

void IngameSettings::SwitchSound()
{
    soundMuted = !soundMuted;
    EventSoundMuted.Raise(soundMuted);
    Preferences::SetInt(kSoundMutedKey, soundMuted ? 1 : 0);

    // After a muted start the first flip enables the audio and sets the flag, and the second only
    // mutes. After a start with sound, the first flip already comes this way.
    if (soundEnabledFromStart) {
        AudioManager::MuteAudio(soundMuted);
    } else {
        soundEnabledFromStart = true;
        RestoreSound();
    }
}

void IngameSettings::SwitchVibro()
{
    vibroMuted = !vibroMuted;
    EventVibroMuted.Raise(vibroMuted);
    Preferences::SetInt(kVibroMutedKey, vibroMuted ? 1 : 0);
    SingletonHaptic::hasHaptic = !vibroMuted;
}

void IngameSettings::RevokeConsent()
{
    if (OstrelWrapper::isGdprApplicable()) {
        OstrelWrapper::RevokeGdprConsent();
    }
}

}  // namespace nightjar
