/*
 * Names the fields of a layer and its parts for content, and checks the values that a layer is
 * given. `Check` relies on `StrikeCount` and `End`, so its limits hold for the whole run of
 * strikes and not just for one.
 */
#include "engine/audio/synth/sound_layer.h"

#include "engine/content/type.h"

namespace nightjar {
namespace {

// The messages in `Check` spell these three limits out, so both have to change together.
constexpr float kShortestEdge = 0.001f;  // seconds
constexpr float kLongestLayer = 20;      // seconds
constexpr int kMostStrikes = 200;

}  // namespace

void SoundWobble::Describe(Type<SoundWobble>& type)
{
    type.Field("rate", &SoundWobble::rate).Required();
    type.Field("depth", &SoundWobble::depth).Required();
}

void SoundOvertone::Describe(Type<SoundOvertone>& type)
{
    type.Field("ratio", &SoundOvertone::ratio).Required();
    type.Field("depth", &SoundOvertone::depth).Required();
}

// No field is required: an empty layer is a sine at concert pitch, struck once and over after
// 0.103 s.
void SoundLayer::Describe(Type<SoundLayer>& type)
{
    type.Field("wave", &SoundLayer::wave);
    type.Field("pitch", &SoundLayer::pitch);
    type.Field("glide", &SoundLayer::glide);
    type.Field("detune", &SoundLayer::detune);
    type.Field("overtone", &SoundLayer::overtone);
    type.Field("vibrato", &SoundLayer::vibrato);
    type.Field("drive", &SoundLayer::drive);
    type.Field("lowpass", &SoundLayer::lowpass);
    type.Field("highpass", &SoundLayer::highpass);
    type.Field("bandpass", &SoundLayer::bandpass);
    type.Field("resonance", &SoundLayer::resonance);
    type.Field("gain", &SoundLayer::gain);
    type.Field("attack", &SoundLayer::attack);
    type.Field("hold", &SoundLayer::hold);
    type.Field("decay", &SoundLayer::decay);
    type.Field("curve", &SoundLayer::curve);
    type.Field("tremolo", &SoundLayer::tremolo);
    type.Field("pan", &SoundLayer::pan);
    type.Field("at", &SoundLayer::at);
    type.Field("repeat", &SoundLayer::repeat);
    type.Field("notes", &SoundLayer::notes);
    type.Field("every", &SoundLayer::every);
    type.Field("fade", &SoundLayer::fade);
    type.Field("scatter", &SoundLayer::scatter);
    type.Field("spread", &SoundLayer::spread);
    type.Rule(&SoundLayer::Check);
}

void SoundLayer::Check(Complaints& complaints) const
{
    if (attack < kShortestEdge || decay < kShortestEdge) {
        complaints.push_back("an attack or a decay under 0.001 s would click");
    }
    // `End` counts every strike: 200 of them 0.1 s apart, each 0.103 s long, end at 20.003 s and
    // are refused.
    if (hold < 0 || at < 0 || every < 0 || scatter < 0 || End() > kLongestLayer) {
        complaints.push_back("a layer's times must lie between 0 and 20 s");
    }
    // `SoundFilter` divides by the resonance, so 0 must not get through. A glide that was left out
    // passes as 1.
    if (curve <= 0 || resonance <= 0 || glide.value_or(1) <= 0) {
        complaints.push_back("curve, resonance and glide must be above 0");
    }
    if (StrikeCount() < 1 || StrikeCount() > kMostStrikes) {
        complaints.push_back("a layer is struck 1 to 200 times");
    }
    // `StrikeCount` ignores `repeat` once there are notes, so a value given here would have no
    // effect. A repeat of 1 cannot be told from the default and passes.
    if (repeat != 1 && !notes.empty()) {
        complaints.push_back("notes already says how often the layer is struck; leave out repeat");
    }
    if (pan < -1 || pan > 1) {
        complaints.push_back("pan must lie between -1 and 1");
    }
}

}  // namespace nightjar
