/*
 * Describes and checks the rows of the sound table, and finds the row for a place. `Init` looks
 * over the whole table to settle what solo rows silence, so it must run again if a `solo` flag
 * changes.
 */
#include "services/audio/audio_pack.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(AudioPack);

void AudioPack::AudioElement::Describe(Type<AudioElement>& type)
{
    type.Field("place", &AudioElement::place).Required();
    type.Field("clips", &AudioElement::clips);
    type.Field("priority", &AudioElement::priority);
    type.Field("volumeMin", &AudioElement::volumeMin);
    type.Field("volumeMax", &AudioElement::volumeMax);
    type.Field("pitchMin", &AudioElement::pitchMin);
    type.Field("pitchMax", &AudioElement::pitchMax);
    type.Field("solo", &AudioElement::solo);
    type.Field("mute", &AudioElement::mute);
    type.Rule([](const AudioElement& row, Complaints& complaints) {
        // Equal bounds pass, and give a fixed volume: 0.4 to 0.4 is fine, 0.8 to 0.5 is not.
        if (row.volumeMin < 0 || row.volumeMin > row.volumeMax || row.volumeMax > 1) {
            complaints.push_back("the volumes must ascend, between 0 and 1");
        }
        if (row.pitchMin <= 0 || row.pitchMin > row.pitchMax) {
            complaints.push_back("the pitches must ascend, above 0");
        }
    });
}

void AudioPack::Describe(Type<AudioPack>& type)
{
    type.Field("sounds", &AudioPack::sounds);
}

void AudioPack::Init()
{
    const bool anySolo = std::ranges::any_of(sounds, &AudioElement::solo);
    for (AudioElement& row : sounds) {
        // With one solo row among three, the other two are marked; with none, no row is. Assigning
        // both outcomes clears marks from an earlier run.
        row.mutedFromSolo = anySolo && !row.solo;
    }
}

const AudioPack::AudioElement* AudioPack::GetElement(AudioPlace place) const
{
    // If a place has several rows the first one wins. The pointer leads into `sounds`, so it holds
    // only while that list is unchanged.
    const auto found = std::ranges::find(sounds, place, &AudioElement::place);
    return found == sounds.end() ? nullptr : &*found;
}

}  // namespace nightjar
