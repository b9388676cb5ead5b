#pragma once

#include "engine/audio/synth/sound_plan.h"
#include "engine/content/asset.h"

namespace nightjar {

/// Something that a `SoundSource` can play. It holds only a description; the samples are made when it is first heard.
class SoundClip : public Asset {
public:
    /// Seconds, at pitch 1. Known without synthesis.
    virtual float Length() const = 0;
    /// Whether it is heard from where its source stands, or the same everywhere.
    virtual bool IsPlaced() const = 0;

    SoundPlan MakePlan() const;

    static void Describe(Type<SoundClip>& type);

protected:
    /// Fills in the layers and strikes, and says whether the plan loops and how many channels it has.
    virtual void Arrange(SoundPlan& plan) const = 0;

    SoundRoom room;

private:
    float loudness = -20;  // decibels below full scale, at its loudest moment
};

}  // namespace nightjar
