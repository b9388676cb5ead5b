#pragma once

#include "engine/audio/note_pattern.h"
#include "engine/audio/sound_clip.h"

namespace nightjar {

/// A piece of music in four-four time that loops without a seam: instruments, patterns, and an arrangement that
/// says who plays what in each section.
class MusicScore : public SoundClip {
public:
    float Length() const override;
    bool IsPlaced() const override { return false; }

    static void Describe(Type<MusicScore>& type);

private:
    struct Section {
        static void Describe(Type<Section>& type);

        int bars = 0;
        /// Patterns by instrument. A short one repeats to fill the section.
        std::map<std::string, std::string> play;
    };

    void Arrange(SoundPlan& plan) const override;
    void PlayPattern(SoundPlan& plan, SoundPlan::Group instrument, const NotePattern& pattern, int firstBar) const;
    float TimeOfStep(int step) const;
    void Check(Complaints& complaints) const;

    float tempo = 120;  // beats a minute
    float swing = 0;    // the share of a step by which off-beats come late
    /// Each is written as it sounds on A4.
    std::map<std::string, std::vector<SoundLayer>> instruments;
    std::map<std::string, NotePattern> patterns;
    std::vector<Section> arrangement;
};

}  // namespace nightjar
