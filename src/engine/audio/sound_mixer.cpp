/*
 * Turns clips into OpenAL buffers and plays voices through sources of their own. `Start` only
 * queues a voice on its clip's shared future; `Update` gives it a source once the buffer is ready,
 * passes on changed settings, counts down fades and drops what is over. `Set` and `Stop` merely
 * record what those steps then apply. Buffers stay until the mixer goes, so a clip is synthesised
 * once.
 */
#include "engine/audio/sound_mixer.h"

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/synth/synthesis.h"

#include <AL/al.h>

namespace nightjar {
namespace {

/// The device glides to a new gain over one of its blocks; this is several of them, in seconds.
constexpr float kFadeOutTime = 0.1f;

// Runs on the synthesis thread. OpenAL copies the samples, so they may go when this returns.
ALuint MakeBuffer(const SoundPlan& plan)
{
    const SoundSamples samples = Synthesise(plan);
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
                 static_cast<ALsizei>(std::span(samples.values).size_bytes()), kSampleRate);
    return buffer;
}

bool IsSounding(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

}  // namespace

SoundMixer::SoundMixer(std::unique_ptr<SoundDevice> device) : device(std::move(device)) {}

// Sources go first, since OpenAL refuses to delete a buffer that one still uses. `get` waits for a
// synthesis under way, and `device` is destroyed only after this body.
SoundMixer::~SoundMixer()
{
    for (const Voice& voice : voices) {
        if (voice.source != 0) {
            alDeleteSources(1, &voice.source);
        }
    }
    for (const auto& [clip, buffer] : buffers) {
        alDeleteBuffers(1, &buffer.get());
    }
}

VoiceId SoundMixer::Start(const SoundClip& clip)
{
    std::shared_future<Handle>& buffer = buffers[clip.GetIdentity()];
    // A clip new to the map has an invalid future here; later voices share the one made now.
    if (!buffer.valid()) {
        buffer = std::async(std::launch::async, MakeBuffer, clip.MakePlan());
    }
    voices.push_back({.id = static_cast<VoiceId>(++started), .buffer = buffer});
    return voices.back().id;
}

void SoundMixer::Set(VoiceId id, const VoiceSettings& settings)
{
    if (Voice* voice = Find(id)) {
        voice->wanted = settings;
    }
}

void SoundMixer::Stop(VoiceId id)
{
    if (Voice* voice = Find(id)) {
        voice->wanted.gain = 0;
        voice->fadeLeft = kFadeOutTime;
    }
}

void SoundMixer::Update(float realSeconds)
{
    for (Voice& voice : voices) {
        if (!Advance(voice, realSeconds)) {
            if (voice.source != 0) {
                alDeleteSources(1, &voice.source);
            }
            voice.id = VoiceId::None;
        }
    }
    std::erase_if(voices, [](const Voice& voice) { return voice.id == VoiceId::None; });
}

void SoundMixer::FinishSynthesis()
{
    for (Voice& voice : voices) {
        if (voice.source == 0 && !voice.fadeLeft) {
            Begin(voice);
        }
    }
}

// A fading voice counts as gone, so a late `Set` cannot raise it again and a second `Stop` cannot
// restart its fade.
SoundMixer::Voice* SoundMixer::Find(VoiceId id)
{
    const auto found = std::ranges::find(voices, id, &Voice::id);
    return found == voices.end() || found->fadeLeft ? nullptr : &*found;
}

bool SoundMixer::Advance(Voice& voice, float realSeconds)
{
    if (voice.source == 0) {
        if (voice.fadeLeft) {
            return false;
        }
        const bool ready = voice.buffer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        return !ready || Begin(voice);
    }
    // The silent gain goes out in one update and the fade counts from the next: at 0.03 s a frame,
    // an audible voice is over in the fifth update after `Stop`.
    if (voice.wanted != voice.applied) {
        Apply(voice, voice.wanted);
    } else if (voice.fadeLeft) {
        *voice.fadeLeft -= realSeconds;
    }
    return IsSounding(voice.source) && voice.fadeLeft.value_or(1) > 0;
}

bool SoundMixer::Begin(Voice& voice)
{
    const Handle buffer = voice.buffer.get();
    alGenSources(1, &voice.source);
    if (voice.source == 0) {
        return false;
    }
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);

    // A loop opens on the tail of its own end, not on silence, so it has to be faded in.
    VoiceSettings first = voice.wanted;
    if (first.loop) {
        first.gain = 0;
    }
    // For a loop, `applied` now differs from an audible `wanted`, so the next `Advance` sets the
    // real gain.
    Apply(voice, first);
    alSourcePlay(voice.source);
    return true;
}

void SoundMixer::Apply(Voice& voice, const VoiceSettings& settings)
{
    alSourcef(voice.source, AL_GAIN, settings.gain);
    alSourcef(voice.source, AL_PITCH, settings.pitch);
    alSourcei(voice.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // The point lies on a unit circle round the listener, so pan changes the direction and not the
    // distance: 0.25 gives a z of about -0.97.
    alSource3f(voice.source, AL_POSITION, settings.pan, 0, -std::sqrt(1 - settings.pan * settings.pan));
    voice.applied = settings;
}

}  // namespace nightjar
