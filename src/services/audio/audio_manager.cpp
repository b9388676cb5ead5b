/*
 * Turns a request for a place into a sound: it finds the row, then an emitter that the row's
 * priority entitles it to, lets that play, and puts the general mute back on. Mute and enable are
 * passed to the emitters and also kept here, because a sound started later has to respect them.
 * The emitters are gathered once on waking, so one added afterwards is not used.
 */
#include "services/audio/audio_manager.h"

#include "engine/scene/object.h"
#include "foundation/logging/dlog.h"

namespace nightjar {

NIGHTJAR_CLASS(AudioManager);

void AudioManager::Describe(Type<AudioManager>& type)
{
    type.Field("audioPack", &AudioManager::audioPack).Required();
}

void AudioManager::OnWake()
{
    GetObject().SurviveLoads();
    emitters = GetAllInChildren<AudioEmitter>();
    // Settles which rows a solo silences, so it has to run before the first sound is played.
    audioPack->Init();
}

Ref<AudioEmitter> AudioManager::PlayAtPosition(AudioPlace place, Vec3 position, bool loop)
{
    const Ref<AudioManager> manager = Instance();
    // Without a manager the element is null too, so past the check below both can be used.
    const AudioPack::AudioElement* element = manager ? manager->FindElement(place) : nullptr;
    if (!element) {
        return nullptr;
    }
    const Ref<AudioEmitter> emitter = manager->FindEmitter(element->priority);
    if (!emitter) {
        // Reached when each emitter is busy with a sound of higher priority.
        DLog::Log("Can't set for {}", NameOf(place));
        return nullptr;
    }
    emitter->Play(*element, position, loop);
    manager->ApplyMute(*emitter);
    // The emitter is returned even if its `Play` refused because the audio is disabled, so a
    // result does not prove that a sound is running.
    return emitter;
}

Ref<AudioEmitter> AudioManager::PlayAtTransform(AudioPlace place, Ref<Transform> target, Vec3 localPosition, bool loop)
{
    const Ref<AudioManager> manager = Instance();
    const AudioPack::AudioElement* element = manager ? manager->FindElement(place) : nullptr;
    const Ref<AudioEmitter> emitter = element ? manager->FindEmitter(element->priority) : nullptr;
    if (emitter) {
        emitter->Play(*element, target, localPosition, loop);
        // Only after `Play`, which sets the source's mute from the row.
        manager->ApplyMute(*emitter);
    }
    return emitter;
}

void AudioManager::MuteAudio(bool isMuted)
{
    const Ref<AudioManager> manager = Instance();
    if (!manager) {
        return;
    }
    manager->muted = isMuted;
    for (const Ref<AudioEmitter>& emitter : manager->emitters) {
        emitter->Mute(isMuted);
    }
}

void AudioManager::EnableAudio(bool isEnabled)
{
    const Ref<AudioManager> manager = Instance();
    if (!manager) {
        return;
    }
    // If this stayed set, `ApplyMute` would silence the sounds started after the audio is enabled
    // again.
    manager->muted = false;
    manager->audioEnabled = isEnabled;
    for (const Ref<AudioEmitter>& emitter : manager->emitters) {
        emitter->EnableAudio(isEnabled);
    }
}

bool AudioManager::IsSilenced()
{
    const Ref<AudioManager> manager = Instance();
    return manager && (manager->muted || !manager->audioEnabled);
}

const AudioPack::AudioElement* AudioManager::FindElement(AudioPlace place) const
{
    const AudioPack::AudioElement* element = audioPack->GetElement(place);
    if (!element) {
        DLog::Error("No audio element for place {}", NameOf(place));
    }
    return element;
}

Ref<AudioEmitter> AudioManager::FindEmitter(int priority) const
{
    // Idle emitters come first, so a running sound is cut off only when all are busy.
    auto found = std::ranges::find_if(emitters, [](const Ref<AudioEmitter>& emitter) { return !emitter->IsPlaying(); });
    if (found == emitters.end()) {
        // Takes the first that qualifies, not the lowest: for priority 3 among emitters at 5, 2
        // and 1 it is the one at 2. An equal priority also gives way to the new sound.
        found = std::ranges::find_if(
            emitters, [priority](const Ref<AudioEmitter>& emitter) { return emitter->Priority() <= priority; });
    }
    return found == emitters.end() ? nullptr : *found;
}

void AudioManager::ApplyMute(AudioEmitter& emitter) const
{
    // Only ever adds a mute. Unmuting here would undo the one that `Play` took from the row.
    if (muted) {
        emitter.Mute(true);
    }
}

}  // namespace nightjar
