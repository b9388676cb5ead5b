/*
 * Checks the shipped sound table by measuring samples rather than by listening. One test goes
 * through the places and examines the plan and the samples of their clips, channel by channel. The
 * other plays a crowded battle into a loopback output and measures the peak of the mix. The first
 * needs no playing sound, while the second needs the audio objects loaded and a frame run before
 * it renders.
 */
#include "services/audio/audio_manager.h"
#include "services/audio/music_player.h"
#include "support/engine_test.h"
#include "support/sound_measures.h"

#include <numeric>

namespace nightjar {
namespace {

class SoundTableTest : public EngineTest {
protected:
    SoundTableTest() : EngineTest(OptionsWithLoopback()) {}

    // Loopback output lets the mix be read back as samples.
    static EngineOptions OptionsWithLoopback()
    {
        EngineOptions options = DefaultOptions();
        options.soundOutput = SoundOutput::Loopback;
        return options;
    }

    // Skips the first enumerator, which therefore needs no row in the table.
    static auto Places()
    {
        const auto place = [](const Enumerator& enumerator) { return static_cast<AudioPlace>(enumerator.value); };
        std::vector<AudioPlace> places;
        std::ranges::transform(EnumeratorsOf<AudioPlace>().subspan(1), std::back_inserter(places), place);
        return places;
    }

    // Checks that the clip is audible, leaves headroom and has no constant offset. The sum starts
    // from 0.0 so that it is kept in double precision. At least 50 samples are needed for the loop
    // check.
    static void ExpectClean(std::span<const float> samples, bool loops)
    {
        EXPECT_GT(PeakOf(samples), 0.03f);
        EXPECT_LT(PeakOf(samples), 0.9f);
        EXPECT_NEAR(std::accumulate(samples.begin(), samples.end(), 0.0) / samples.size(), 0, 0.001);
        if (loops) {
            // A loop jumps from its last sample to its first. That jump may be at most 1.2 times
            // the steepest step near either end: with a steepest step of 0.01, up to 0.012 passes.
            const float steepestNearby = std::max(SteepestStepOf(samples.first(50)), SteepestStepOf(samples.last(50)));
            EXPECT_LE(std::abs(samples.front() - samples.back()), 1.2f * steepestNearby);
        } else {
            // A sound played once has to start and end close to zero, because a sudden jump there
            // is heard as a click.
            EXPECT_LT(PeakOf(samples.first(2)), 0.01f);
            EXPECT_LT(PeakOf(samples.last(SecondsToSamples(0.005f))), 0.01f);
        }
    }

    // Initialised after the engine base is built, so the content can already be loaded here.
    Ref<AudioPack> table = Content::Load<AudioPack>("sounds/table");
};

TEST_F(SoundTableTest, EveryPlaceHasClipsThatAreHeardAndNeitherClipNorClick)
{
    for (const AudioPlace place : Places()) {
        SCOPED_TRACE(NameOf(place));
        const AudioPack::AudioElement* row = table->GetElement(place);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->clips.empty() || row->solo || row->mute);

        // These two places must have looping clips, and the other places must not.
        const bool loops = place == AudioPlace::Music || place == AudioPlace::Alert;
        for (const Ref<SoundClip>& clip : row->clips) {
            SCOPED_TRACE(clip->Id());
            const SoundPlan plan = clip->MakePlan();
            EXPECT_EQ(plan.loops, loops);
            for (int channel = 0; channel < plan.channels; ++channel) {
                ExpectClean(SamplesOf(*clip, channel), loops);
            }
        }
    }
    EXPECT_GE(table->GetElement(AudioPlace::Music)->clips[0]->Length(), 30);
}

TEST_F(SoundTableTest, TheLoudestBattleIsHeardAndDoesNotClip)
{
    LoadObjects("Audio: {use: sounds/audio}");
    MusicPlayer::Instance()->PlayTheMusic();
    AudioManager::PlayAtPosition(AudioPlace::Alert, Vec3(), true);
    // Seven explosions and seven shotgun blasts start together on top of the music and the looping
    // Alert.
    for (int i = 0; i < 14; ++i) {
        AudioManager::PlayAtPosition(i % 2 == 0 ? AudioPlace::Explosion : AudioPlace::Boss_Shotgun, Vec3());
    }
    RunFrames();

    const float peak = PeakOf(Audio::RenderLoopback(2));
    EXPECT_GT(peak, 0.5f);
    EXPECT_LT(peak, 1.00001f) << "the limiter holds it at full scale, but for rounding";
}

}  // namespace
}  // namespace nightjar
