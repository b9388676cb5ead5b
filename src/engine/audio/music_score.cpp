/*
 * Turns a written score into a looping stereo `SoundPlan`. `Arrange` walks the whole arrangement
 * once for each instrument, and `PlayPattern` adds one strike for each note of a pattern.
 * `TimeOfStep` is the single clock behind strike times, note lengths and the length of the piece,
 * so they agree. `Check` reports what `Arrange` would pass over in silence, such as a pattern name
 * that does not exist.
 */
#include "engine/audio/music_score.h"

#include "engine/content/type.h"
#include "engine/math/random.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

/// No player strikes two notes alike, and a loop tires the ear when they are.
constexpr float kSoftestTouch = 0.82f;
constexpr int kNoiseVariants = 4;

}  // namespace

NIGHTJAR_CLASS(MusicScore);

void MusicScore::Section::Describe(Type<Section>& type)
{
    type.Field("bars", &Section::bars).Required();
    type.Field("play", &Section::play);
}

void MusicScore::Describe(Type<MusicScore>& type)
{
    type.Extends<SoundClip>();
    type.Field("tempo", &MusicScore::tempo).Required();
    type.Field("swing", &MusicScore::swing);
    type.Field("instruments", &MusicScore::instruments).Required();
    type.Field("patterns", &MusicScore::patterns).Required();
    type.Field("arrangement", &MusicScore::arrangement).Required();
    type.Rule(&MusicScore::Check);
}

float MusicScore::Length() const
{
    int bars = 0;
    for (const Section& section : arrangement) {
        bars += section.bars;
    }
    // Bars have an even number of steps, so swing never alters the length.
    return TimeOfStep(bars * NotePattern::kStepsPerBar);
}

void MusicScore::Arrange(SoundPlan& plan) const
{
    plan.channels = 2;
    plan.loops = true;
    for (const auto& [name, layers] : instruments) {
        const SoundPlan::Group instrument = plan.AddLayers(layers);
        int firstBar = 0;
        for (const Section& section : arrangement) {
            const auto part = section.play.find(name);
            const auto pattern = part == section.play.end() ? patterns.end() : patterns.find(part->second);
            // An instrument with no part in this section rests. A pattern without bars would keep
            // the loop below from ever moving on.
            if (pattern != patterns.end() && pattern->second.bars > 0) {
                for (int bar = 0; bar < section.bars; bar += pattern->second.bars) {
                    PlayPattern(plan, instrument, pattern->second, firstBar + bar);
                }
            }
            // Moves on even when the instrument rests, or its later sections would start early.
            firstBar += section.bars;
        }
    }
}

void MusicScore::PlayPattern(SoundPlan& plan, SoundPlan::Group instrument, const NotePattern& pattern,
                             int firstBar) const
{
    // Seeding from the strikes planned so far makes the touch repeatable, without tying it to a
    // clock.
    RandomGenerator touch(plan.strikes.size());
    for (const NotePattern::Note& note : pattern.notes) {
        // Measured from the first beat, so that equal notes are equal to the last bit and share their samples.
        const int offBeat = note.step % 2;
        // A held time depends on whether the note starts off the beat. At tempo 120 and swing 0.5,
        // one step lasts 0.375 seconds on the beat, but 0.5 - 0.375 = 0.125 off it.
        plan.Play(instrument, {.time = TimeOfStep(firstBar * NotePattern::kStepsPerBar + note.step),
                               .semitones = static_cast<float>(note.semitones),
                               .gain = note.strength * touch.Range(kSoftestTouch, 1.0f),
                               .heldFor = TimeOfStep(offBeat + note.steps) - TimeOfStep(offBeat),
                               .seed = touch.Range(0, kNoiseVariants)});
    }
}

float MusicScore::TimeOfStep(int step) const
{
    // A step is half a beat, so 60 / tempo is halved: 0.25 seconds at tempo 120.
    const float secondsPerStep = 30 / tempo;
    return (static_cast<float>(step) + (step % 2 == 1 ? swing : 0)) * secondsPerStep;
}

// Collects every complaint instead of stopping at the first, and numbers sections from 1.
void MusicScore::Check(Complaints& complaints) const
{
    if (tempo < 30 || tempo > 300 || swing < 0 || swing > 0.5f) {
        complaints.push_back("tempo must lie between 30 and 300, and swing between 0 and 0.5");
    }
    if (arrangement.empty()) {
        complaints.push_back("the arrangement is empty");
    }
    for (int number = 1; const Section& section : arrangement) {
        if (section.bars < 1) {
            complaints.push_back(fmt::format("section {} has no bars", number));
        }
        for (const auto& [instrument, name] : section.play) {
            if (!instruments.contains(instrument)) {
                complaints.push_back(fmt::format("section {}: there is no instrument \"{}\"", number, instrument));
            }
            const auto pattern = patterns.find(name);
            if (pattern == patterns.end()) {
                complaints.push_back(fmt::format("section {}: there is no pattern \"{}\"", number, name));
            } else if (pattern->second.bars == 0 || section.bars % pattern->second.bars != 0) {
                complaints.push_back(fmt::format("section {}: \"{}\" does not fill its bars evenly", number, name));
            }
        }
        ++number;
    }
}

}  // namespace nightjar
