#pragma once

#include "engine/content/codec.h"

namespace nightjar {

/// Some bars of one instrument's part, on a grid of eighth notes.
///
/// Content writes one word a step, and `|` between bars: a note ("F#3"), a chord ("D3+F3"), `x` for a hit at the
/// instrument's own pitch, `o` for a soft one, `-` to hold what came before and `.` for a rest.
struct NotePattern {
    static constexpr int kStepsPerBar = 8;

    struct Note {
        int step = 0;
        int steps = 1;
        int semitones = 0;  // above A4
        float strength = 1;
    };

    std::string text;
    std::vector<Note> notes;
    int bars = 0;
};

NIGHTJAR_DECLARE_CODEC(NotePattern);

}  // namespace nightjar
