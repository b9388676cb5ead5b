/*
 * Turns small YAML recipes and scores into clips and checks the samples against values worked out
 * by hand: length, pitch, peak and silence. `Clip` registers each text under a fresh name and
 * loads it, `Between` cuts out a stretch by seconds, and `HertzOf` counts its waves. The last test
 * feeds in faulty texts and looks for the complaint each one raises.
 */
#include "support/engine_test.h"
#include "support/sound_measures.h"

namespace nightjar {
namespace {

using testing::Contains;
using testing::HasSubstr;

class SynthesisTest : public EngineTest {
protected:
    // A new id per call makes each clip a load of its own. The noise test needs this: two clips of
    // seed 1 would otherwise be one asset compared with itself.
    Ref<SoundClip> Clip(std::string_view yaml)
    {
        const std::string id = fmt::format("test/clip{}", ++clipsMade);
        AddFile(id, yaml);
        return Content::Load<SoundClip>(id);
    }

    // The span points into `samples`, which must outlive it, and the stretch must lie within them.
    static std::span<const float> Between(const std::vector<float>& samples, float from, float to)
    {
        return std::span(samples).subspan(SecondsToSamples(from), SecondsToSamples(to - from));
    }

    // Counts rises through zero, one per wave, and divides by the duration. The count is whole, so
    // a stretch of 0.3 s resolves about 3 Hz, which the tolerances of the callers allow for. An
    // empty stretch gives NaN.
    static float HertzOf(std::span<const float> samples)
    {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
        }
        return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
    }

    int clipsMade = 0;
};

TEST_F(SynthesisTest, ARecipeHasItsLengthPitchesAndLoudness)
{
    const Ref<SoundClip> clip = Clip(R"(
        class: SoundRecipe
        loudness: -20
        transpose: 12
        layers:
          - {pitch: [A3, E4], glide: 0.1, at: 0.1, notes: [0, 12], every: 0.6, fade: 0.5,
             attack: 0.01, hold: 0.39, decay: 0.1})");
    const std::vector<float> samples = SamplesOf(*clip);

    // 0.1 before the first note, 0.6 from there to the second, and 0.01 + 0.39 + 0.1 for its
    // envelope make 1.2 s.
    EXPECT_FLOAT_EQ(clip->Length(), 1.2f);
    EXPECT_EQ(samples.size(), SecondsToSamples(1.2f));
    EXPECT_EQ(PeakOf(Between(samples, 0, 0.1f)), 0);
    // Both windows start once the glide of 0.1 s is over. E4 raised by 12 semitones is E5, 659 Hz,
    // and the second note lies an octave higher.
    EXPECT_NEAR(HertzOf(Between(samples, 0.2f, 0.5f)), 659, 4);
    EXPECT_NEAR(HertzOf(Between(samples, 0.8f, 1.1f)), 1319, 4);
    // -20 dB is an effective value of 0.1; a sine's peak is the root of 2 times that, and `fade`
    // halves the second note.
    EXPECT_NEAR(PeakOf(Between(samples, 0.2f, 0.5f)), 0.1f * std::sqrt(2.0f), 0.005f);
    EXPECT_NEAR(PeakOf(Between(samples, 0.8f, 1.1f)), 0.05f * std::sqrt(2.0f), 0.005f);
}

TEST_F(SynthesisTest, ALoudnessThatWouldClipIsTurnedDown)
{
    const Ref<SoundClip> clip = Clip("{class: SoundRecipe, loudness: -1, layers: [{wave: Noise, decay: 0.02}]}");
    // Noise has peaks far above its effective level, so here it is the peak that ends at -1 dB:
    // 10^(-1/20) = 0.89.
    EXPECT_NEAR(PeakOf(SamplesOf(*clip)), 0.89f, 0.01f);
}

TEST_F(SynthesisTest, NoiseDependsOnTheSeedAlone)
{
    const auto noise = [this](int seed) {
        return SamplesOf(*Clip(fmt::format("{{class: SoundRecipe, seed: {}, layers: [{{wave: Noise}}]}}", seed)));
    };
    EXPECT_EQ(noise(1), noise(1));
    EXPECT_NE(noise(1), noise(2));
}

TEST_F(SynthesisTest, WhatRingsPastALoopsEndGoesOnAtItsStart)
{
    const Ref<SoundClip> clip =
        Clip("{class: SoundRecipe, loopLength: 0.5, layers: [{pitch: 203, at: 0.3, attack: 0.05, hold: 0.25}]}");
    std::vector<float> samples = SamplesOf(*clip);
    ASSERT_EQ(samples.size(), SecondsToSamples(0.5f));
    // The layer starts at 0.3 s and lasts to 0.6 s at least, so sound in the first 0.05 s can come
    // only from the tail carried over.
    EXPECT_GT(PeakOf(Between(samples, 0, 0.05f)), 0.1f);

    const float steepest = SteepestStepOf(samples);
    EXPECT_LE(std::abs(samples.back() - samples.front()), steepest);
}

TEST_F(SynthesisTest, AScoreSwingsHoldsAndRepeatsItsPatterns)
{
    const Ref<SoundClip> clip = Clip(R"(
        class: MusicScore
        tempo: 60
        swing: 0.4
        instruments: {flute: [{hold: 5, pan: -1}]}
        patterns: {tune: "A4 - . C#5 . . . ."}
        arrangement: [{bars: 1}, {bars: 2, play: {flute: tune}}])");
    const std::vector<float> left = SamplesOf(*clip);

    // At 60 beats a minute a bar of eight steps lasts 4 s, and the three bars make 12 s.
    EXPECT_FLOAT_EQ(clip->Length(), 12);
    EXPECT_EQ(PeakOf(SamplesOf(*clip, 1)), 0);
    EXPECT_EQ(PeakOf(Between(left, 0, 4)), 0);
    // The tune of one bar is played twice. `-` holds the A4 through the second step, to 1 s, where
    // the rest ends it despite its hold of 5 s. Swing delays the fourth step by 0.4 of a 0.5 s
    // step, from 1.5 s to 1.7 s.
    for (const float bar : {4.0f, 8.0f}) {
        EXPECT_NEAR(HertzOf(Between(left, bar, bar + 1)), 440, 2);
        EXPECT_LT(PeakOf(Between(left, bar + 1.2f, bar + 1.69f)), 0.001f);
        EXPECT_NEAR(HertzOf(Between(left, bar + 1.7f, bar + 2)), 554, 5);
    }
}

TEST_F(SynthesisTest, MistakesAreContentErrors)
{
    const auto recipe = [](std::string_view layer) {
        return fmt::format("{{class: SoundRecipe, layers: [{{{}}}]}}", layer);
    };
    const auto score = [](std::string_view pattern, std::string_view section) {
        return fmt::format("{{class: MusicScore, tempo: 90, instruments: {{bass: [{{}}]}}, patterns: {{line: '{}'}}, "
                           "arrangement: [{{{}}}]}}",
                           pattern, section);
    };
    // In the fifth case `-` follows a rest and so has nothing to hold; in the last, a pattern of
    // two bars does not go evenly into three.
    const std::pair<std::string, std::string> cases[] = {
        {recipe("attack: 0"), "would click"},
        {recipe("pitch: H4"), "H4"},
        {recipe("lowpass: [900, 0]"), "hertz"},
        {recipe("repeat: 0"), "struck 1 to 200 times"},
        {score("x . . . . . . . | x . .", "bars: 2"), "bar 2 has 3 steps"},
        {score(". - . . . . . .", "bars: 1"), "cannot play \"-\""},
        {score("x . . . . . . .", "bars: 1, play: {bass: lime}"), "no pattern \"lime\""},
        {score("x . . . . . . .", "bars: 1, play: {base: line}"), "no instrument \"base\""},
        {score("x . . . . . . . | x . . . . . . .", "bars: 3, play: {bass: line}"), "does not fill"},
    };
    for (const auto& [yaml, complaint] : cases) {
        Clip(yaml);
        EXPECT_THAT(TakeContentErrors(), Contains(HasSubstr(complaint))) << yaml;
    }
}

}  // namespace
}  // namespace nightjar
