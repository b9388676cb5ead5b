/*
 * Describes the settings that clips share and builds their plans. `MakePlan` fills in room, length
 * and loudness first, so a subclass's `Arrange` receives them already set and adds the rest.
 */
#include "engine/audio/sound_clip.h"

#include "engine/content/type.h"

namespace nightjar {

void SoundClip::Describe(Type<SoundClip>& type)
{
    type.Field("loudness", &SoundClip::loudness);
    type.Field("room", &SoundClip::room);
    type.Rule([](const SoundClip& clip, Complaints& complaints) {
        if (clip.loudness >= 0) {
            complaints.push_back("loudness is in decibels below full scale, and so must be negative");
        }
    });
}

SoundPlan SoundClip::MakePlan() const
{
    SoundPlan plan{.room = room, .length = Length(), .loudness = loudness};
    Arrange(plan);
    return plan;
}

}  // namespace nightjar
