#pragma once

#include "engine/audio/sound_clip.h"

namespace nightjar {

/// A sound effect, as layers that are struck together. A variant extends it with another `seed` and `transpose`.
class SoundRecipe : public SoundClip {
public:
    float Length() const override;
    bool IsPlaced() const override { return placed; }

    static void Describe(Type<SoundRecipe>& type);

private:
    void Arrange(SoundPlan& plan) const override;
    void Check(Complaints& complaints) const;

    std::vector<SoundLayer> layers;
    float transpose = 0;  // semitones
    int seed = 0;
    std::optional<float> loopLength;  // seconds
    bool placed = true;
};

}  // namespace nightjar
