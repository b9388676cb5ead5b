/*
 * Parses the text of a pattern into notes on a grid of steps, and writes the same text back.
 * `Read` splits it into bars and words, and `AddStep` turns each word into new notes or lengthens
 * earlier ones. Words must be taken in order, since a hold looks back at the notes before it.
 */
#include "engine/audio/note_pattern.h"

#include "engine/audio/synth/sweep.h"

#include <sstream>

#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr float kSoftHit = 0.45f;

/// Returns false for a word that means nothing at this step.
bool AddStep(NotePattern& pattern, const std::string& word, int step)
{
    if (word == ".") {
        return true;
    }
    if (word == "-") {
        bool held = false;
        for (NotePattern::Note& note : pattern.notes) {
            // Lengthens every note that ends just here, so a whole chord is held. Steps count from
            // the pattern's start, so a note on step 7 can be held across the bar line into step
            // 8.
            if (note.step + note.steps == step) {
                ++note.steps;
                held = true;
            }
        }
        return held;
    }
    if (word == "x" || word == "o") {
        pattern.notes.push_back({.step = step, .strength = word == "x" ? 1 : kSoftHit});
        return true;
    }
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) {
        const std::optional<int> semitones = ParseNote(name);
        if (!semitones) {
            return false;
        }
        pattern.notes.push_back({.step = step, .semitones = *semitones});
    }
    return true;
}

}  // namespace

void Codec<NotePattern>::Read(Reader& reader, const Node& node, NotePattern& value)
{
    value = {};
    ReadValue(reader, node, value.text);
    std::istringstream bars(value.text);
    for (std::string bar; std::getline(bars, bar, '|');) {
        // Takes the count before raising it: the second bar starts at step 8, and `bars` is then
        // 2, the number that the messages use.
        const int firstStep = NotePattern::kStepsPerBar * value.bars++;
        int steps = 0;
        std::istringstream words(bar);
        for (std::string word; words >> word; ++steps) {
            if (!AddStep(value, word, firstStep + steps)) {
                reader.Error(node, fmt::format("bar {} cannot play \"{}\"", value.bars, word));
            }
        }
        if (steps != NotePattern::kStepsPerBar) {
            reader.Error(node,
                         fmt::format("bar {} has {} steps, not {}", value.bars, steps, NotePattern::kStepsPerBar));
        }
    }
}

Node Codec<NotePattern>::Write(const NotePattern& value)
{
    return WriteValue(value.text);
}

}  // namespace nightjar
