/*
 * Turns a recipe into a plan with a single group of layers, played by one cue at time 0, and works
 * out how long the result lasts.
 */
#include "engine/audio/sound_recipe.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(SoundRecipe);

void SoundRecipe::Describe(Type<SoundRecipe>& type)
{
    type.Extends<SoundClip>();
    type.Field("layers", &SoundRecipe::layers).Required();
    type.Field("transpose", &SoundRecipe::transpose);
    type.Field("seed", &SoundRecipe::seed);
    type.Field("loopLength", &SoundRecipe::loopLength);
    type.Field("placed", &SoundRecipe::placed);
    type.Rule(&SoundRecipe::Check);
}

float SoundRecipe::Length() const
{
    if (loopLength) {
        // A loop lasts exactly this long, however far its layers or the room ring on.
        return *loopLength;
    }
    float end = 0;
    for (const SoundLayer& layer : layers) {
        end = std::max(end, layer.End());
    }
    // Layers that end at 0.3 and 0.5 s, in a room with a decay of 0.25 s, give 0.625 s.
    return end + room.Tail();
}

void SoundRecipe::Arrange(SoundPlan& plan) const
{
    plan.loops = loopLength.has_value();
    // The seed settles scatter, spread and noise, so the same recipe gives the same strikes each
    // time.
    plan.Play(plan.AddLayers(layers), {.semitones = transpose, .seed = seed});
}

void SoundRecipe::Check(Complaints& complaints) const
{
    if (layers.empty()) {
        complaints.push_back("a recipe needs at least one layer");
    }
    if (loopLength && (*loopLength < 0.05f || *loopLength > 60)) {
        complaints.push_back("loopLength must lie between 0.05 and 60 s");
    }
    if (std::ranges::any_of(layers, [](const SoundLayer& layer) { return layer.pan != 0; })) {
        complaints.push_back("a recipe has one channel; only a score's layers can be panned");
    }
}

}  // namespace nightjar
