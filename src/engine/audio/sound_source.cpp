/*
 * Plays a clip by a clock of its own, with the mixer's voice following alongside. `Play` notes the
 * clip's length and lists the source with `Audio`; `Advance` then moves the position and decides
 * when the clip is over, without asking the voice. `HeardBy` combines the source's settings with
 * the listener's gain and pan.
 */
#include "engine/audio/sound_source.h"

#include "engine/audio/audio.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_mixer.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(SoundSource);

void SoundSource::Describe(Type<SoundSource>& type)
{
    type.Field("clip", &SoundSource::clip);
    type.Field("volume", &SoundSource::volume);
    type.Field("pitch", &SoundSource::pitch);
    type.Field("loop", &SoundSource::loop);
    type.Field("mute", &SoundSource::mute);
    // Fields are set directly and bypass the clamping setters, so their ranges are checked here.
    type.Rule([](const SoundSource& source, Complaints& complaints) {
        if (source.volume < 0 || source.volume > 1 || source.pitch < kLowestPitch || source.pitch > kHighestPitch) {
            complaints.push_back("volume must lie between 0 and 1, and pitch between 0.1 and 4");
        }
    });
    type.WakesFirst();
}

void SoundSource::Play()
{
    if (!clip || !IsRunning()) {
        return;
    }
    // Ends the earlier playing first, since `voice` has room for only one.
    Stop();
    playing = true;
    justStarted = true;
    length = clip->Length();
    position = 0;

    Audio& audio = Audio::Instance();
    audio.playing.emplace_back(this);
    if (audio.mixer) {
        voice = audio.mixer->Start(*clip);
    }
}

void SoundSource::Stop()
{
    // Once the clip has run out, this returns early and leaves the voice to finish its last
    // samples.
    if (!std::exchange(playing, false)) {
        return;
    }
    Audio& audio = Audio::Instance();
    audio.playing.Remove(this);
    if (audio.mixer) {
        audio.mixer->Stop(voice);
    }
}

void SoundSource::SetClip(Ref<SoundClip> newClip)
{
    Stop();
    clip = newClip;
}

void SoundSource::OnDisable()
{
    Stop();
}

void SoundSource::Advance(float realSeconds)
{
    // The time that this frame reports passed before the sound began.
    if (std::exchange(justStarted, false)) {
        return;
    }
    position += realSeconds * pitch;
    if (loop) {
        position = Repeat(position, length);
    } else if (position >= length) {
        // The voice is left to end by itself: it may be a little behind, having waited for its samples.
        playing = false;
    }
}

VoiceSettings SoundSource::HeardBy(const SoundListener* listener) const
{
    // Muting only takes the gain to 0, so the voice keeps its place and can be heard again midway.
    VoiceSettings settings{.gain = mute ? 0 : volume, .pitch = pitch, .loop = loop};
    // Without a listener, or for a clip that is not placed, pan stays 0 and distance takes
    // nothing.
    if (listener && clip && clip->IsPlaced()) {
        const Vec3 point = GetTransform().Position();
        settings.gain *= listener->GainAt(point);
        settings.pan = listener->PanAt(point);
    }
    return settings;
}

}  // namespace nightjar
