#pragma once

#include "engine/animation/clip_event.h"
#include "engine/animation/key_track.h"
#include "engine/animation/rig.h"

namespace nightjar {

/// A stretch of motion, ready to play. Its times are phases: 0 at its start and 1 at its end, counting on over loops.
///
/// The tracks are sampled and the limbs solved when it is first played; from then on a pose costs one mix a bone.
class AnimationClip {
public:
    struct Tracks {
        KeyTrack move;
        KeyTrack turn;
        KeyTrack scale;
    };

    /// Mixes the pose at `phase` into those of `pose`'s bones that are listed.
    void MixInto(std::span<BonePose> pose, std::span<const int> bones, float phase, float share) const;
    /// The root's motion between two phases, as seen from where it stood at the first.
    BonePose Travel(float from, float to) const;

    float length = 1;  // seconds
    bool loop = false;
    float stride = 0;               // metres of floor that pass under the feet in one loop
    std::vector<ClipEvent> events;  // by time
    const Rig* rig = nullptr;
    std::vector<Tracks> tracks;  // by bone
    Tracks root;

private:
    BonePose RootAt(float phase) const;
    int Intervals() const;
    void Bake() const;

    mutable std::vector<BonePose> samples;  // each moment's bones side by side
};

}  // namespace nightjar
