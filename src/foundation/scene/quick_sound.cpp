/*
 * Plays a clip once on a temporary object placed where the listener is at that moment; the object
 * does not follow it afterwards. Stopping the sound early leaves the object to its scheduled
 * destruction.
 */
#include "foundation/scene/quick_sound.h"

#include "engine/audio/sound_source.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"

namespace nightjar::inline Zantric::Helper {

Ref<Object> PlaySound(Ref<SoundClip> clip, float volume)
{
    constexpr float kTail = 0.1f;  // seconds

    Ref<Object> listener = Scenes::FindObject("MainCamera");
    if (!listener) {
        listener = Camera::Main()->GetObject();
    }
    const Ref<Object> sound = Object::Create("snd");
    sound->GetTransform().SetPosition(listener->GetTransform().Position());

    SoundSource& source = *sound->Add<SoundSource>();
    source.SetClip(clip);
    source.SetVolume(volume);
    source.Play();
    // The delay outlasts the clip a little, so its end is not cut off: a clip of 2 seconds keeps
    // its object for 2.1.
    Destroy(sound, clip->Length() + kTail);
    return sound;
}

void StopSound(Object& sound)
{
    sound.Get<SoundSource>()->Stop();
}

}  // namespace nightjar::inline Zantric::Helper
