/*
 * Advances the playing sources once a frame and passes their sound to the mixer if there is one.
 * The static setters store their value first and then hand it to the device, so settings can be
 * read back in a silent run. `Update` sets each voice, moves its source on, drops the finished
 * ones and updates the mixer last.
 */
#include "engine/audio/audio.h"

#include "engine/audio/sound_device.h"
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"

namespace nightjar {

Audio::Audio(SoundOutput output)
{
    if (std::unique_ptr<SoundDevice> device = SoundDevice::Open(output)) {
        // Having asked for no output is not a failure, so only the other case warns.
        mixer = std::make_unique<SoundMixer>(std::move(device));
    } else if (output != SoundOutput::None) {
        Log::Warning("No sound device could be opened; the game runs silently.");
    }
}

// Defined here because deleting the mixer needs its complete type, which the header only declares.
Audio::~Audio() = default;

void Audio::SetMasterVolume(float volume)
{
    Audio& audio = Instance();
    audio.masterVolume = Clamp01(volume);
    if (audio.mixer) {
        audio.mixer->GetDevice().SetVolume(audio.masterVolume);
    }
}

void Audio::SetPaused(bool paused)
{
    Audio& audio = Instance();
    audio.paused = paused;
    if (audio.mixer) {
        audio.mixer->GetDevice().SetPaused(paused);
    }
}

std::vector<float> Audio::RenderLoopback(float seconds)
{
    if (!HasOutput()) {
        throw Fault("there is no sound output to render");
    }
    SoundMixer& mixer = *Instance().mixer;
    mixer.FinishSynthesis();
    return mixer.GetDevice().Render(seconds);
}

int Audio::SynthesisedClips()
{
    return HasOutput() ? Instance().mixer->ClipCount() : 0;
}

void Audio::Update()
{
    // While paused, sources are still visited but their time stands still.
    const float seconds = paused ? 0 : Time::RealDelta();
    const SoundListener* listener = listeners.empty() ? nullptr : listeners.back().Get();
    for (const Ref<SoundSource>& source : playing) {
        if (mixer) {
            mixer->Set(source->voice, source->HeardBy(listener));
        }
        // Runs without a mixer too, so sounds end on time in a silent game.
        source->Advance(seconds);
    }
    std::erase_if(playing, [](const Ref<SoundSource>& source) { return !source->IsPlaying(); });
    if (mixer) {
        mixer->Update(seconds);
    }
}

}  // namespace nightjar
