/*
 * Expands cues into a flat list of strikes. `AddLayers` copies layers into the plan and returns
 * their range, which `Play` can then strike as often as needed, each time with its own time,
 * pitch, gain and seed.
 */
#include "engine/audio/synth/sound_plan.h"

#include "engine/content/type.h"
#include "engine/math/random.h"

namespace nightjar {

void SoundRoom::Describe(Type<SoundRoom>& type)
{
    type.Field("amount", &SoundRoom::amount).Required();
    type.Field("decay", &SoundRoom::decay);
    type.Shorthand("amount");
    type.Rule([](const SoundRoom& room, Complaints& complaints) {
        // `AddReverb` divides by a figure that grows with the decay, so the decay must stay above
        // 0.
        if (room.amount < 0 || room.amount > 1 || room.decay < 0.05f || room.decay > 5) {
            complaints.push_back("a room has an amount of 0 to 1 and a decay of 0.05 to 5 s");
        }
    });
}

SoundPlan::Group SoundPlan::AddLayers(std::span<const SoundLayer> added)
{
    // Taken before the insertion, while the size is still the index of the first new layer.
    // Indices stay valid when the vector grows.
    const Group group{layers.size(), added.size()};
    layers.insert(layers.end(), added.begin(), added.end());
    return group;
}

void SoundPlan::Play(Group group, const Cue& cue)
{
    // One generator serves the whole cue, so the order of the draws matters: scatter, spread, then
    // noise. Another order, or a layer added in front, changes what a seed sounds like.
    RandomGenerator random(static_cast<std::uint64_t>(cue.seed));
    for (std::size_t index = group.first; index < group.first + group.count; ++index) {
        const SoundLayer& layer = layers[index];
        float gain = cue.gain * layer.gain;
        for (int count = 0; count < layer.StrikeCount(); ++count) {
            const float note = layer.notes.empty() ? 0 : layer.notes[count];
            const float delay = layer.at + layer.every * static_cast<float>(count) + random.Range(0.0f, layer.scatter);
            // Waves other than noise keep a seed of 0, so that their equal strikes compare equal.
            const StrikeShape shape{.layer = index,
                                    .semitones = cue.semitones + note + random.Range(-layer.spread, layer.spread),
                                    .heldFor = cue.heldFor,
                                    .noiseSeed = layer.wave == Waveform::Noise ? random.NextBits() : 0};
            strikes.push_back({shape, cue.time + delay, gain});
            // With a gain of 1 and a fade of 0.5, the strikes get 1, 0.5 and 0.25.
            gain *= layer.fade;
        }
    }
}

}  // namespace nightjar
