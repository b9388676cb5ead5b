/*
 * Keeps the emitter that AudioManager hands out for the music and steers its volume through it.
 * That emitter can pass to another sound, so the volume calls first ask HoldsEmitter and otherwise
 * leave it alone.
 */
#include "services/audio/music_player.h"

#include "engine/content/type.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(MusicPlayer);

void MusicPlayer::Describe(Type<MusicPlayer>& type)
{
    type.Field("atPlace", &MusicPlayer::atPlace);
    type.Field("volumeMinK", &MusicPlayer::volumeMinK);
    type.Field("volumeDefaultK", &MusicPlayer::volumeDefaultK);
    type.Field("transitionTimeIn", &MusicPlayer::transitionTimeIn);
    type.Field("transitionTimeOut", &MusicPlayer::transitionTimeOut);
}

void MusicPlayer::PlayTheMusic()
{
    musicEmitter = AudioManager::PlayAtPosition(atPlace, Vec3(), true);
}

void MusicPlayer::PlayTheMusicOnce()
{
    // Only this method raises the flag, so music begun through PlayTheMusic does not use up the
    // one start.
    if (!std::exchange(musicStarted, true)) {
        PlayTheMusicUnlessPlaying();
    }
}

void MusicPlayer::PlayTheMusicUnlessPlaying()
{
    if (!HoldsEmitter() || !musicEmitter->IsPlaying()) {
        PlayTheMusic();
    }
}

void MusicPlayer::GoSilent()
{
    if (HoldsEmitter()) {
        // With the defaults this goes from 1 down to 0.25 in 0.33 seconds.
        musicEmitter->TransitionVolumeCoefficient(volumeDefaultK, volumeMinK, transitionTimeIn);
    }
}

void MusicPlayer::GoNormal()
{
    if (HoldsEmitter()) {
        musicEmitter->TransitionVolumeCoefficient(volumeMinK, volumeDefaultK, transitionTimeOut);
    }
}

void MusicPlayer::GoSilentInstantly()
{
    if (HoldsEmitter()) {
        musicEmitter->SetVolumeCoefficient(0);
    }
}

void MusicPlayer::DisableMusic(bool disable)
{
    if (HoldsEmitter()) {
        musicEmitter->Stop(disable);
    } else if (musicEmitter && !disable) {
        // The emitter has gone to another sound, so the music asks for a new one. Music that was
        // never started has no emitter and stays off.
        PlayTheMusic();
    }
}

}  // namespace nightjar
