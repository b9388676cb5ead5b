/*
 * Plays a short synthesised tone through the engine and measures what comes out. The fixture makes
 * the tone and one source; `Listen` runs frames and gathers their rendered samples, and `Levels`
 * reduces them to a peak per channel. Tests change a source, listen again and compare peaks or the
 * steepest step between samples. The clock tests count frames instead, so they also work with no
 * output at all.
 */
#include "engine/audio/sound_listener.h"
#include "engine/audio/sound_source.h"
#include "support/engine_test.h"
#include "support/sound_measures.h"

namespace nightjar {
namespace {

/// A source with a steady tone of half a second, ready to play.
class AudioTest : public EngineTest {
protected:
    explicit AudioTest(SoundOutput output = SoundOutput::Loopback) : EngineTest(OptionsWith(output))
    {
        AddFile("test/tone", "{class: SoundRecipe, loudness: -5, layers: [{pitch: 233, attack: 0.02, hold: 0.38}]}");
        source = AddSource();
    }

    // Static, since the constructor calls it before the base class exists.
    static EngineOptions OptionsWith(SoundOutput output)
    {
        EngineOptions options = DefaultOptions();
        options.soundOutput = output;
        return options;
    }

    static Ref<SoundSource> AddSource()
    {
        const Ref<SoundSource> added = Object::Create("Source")->Add<SoundSource>();
        added->SetClip(Content::Load<SoundClip>("test/tone"));
        return added;
    }

    // Runs a frame before rendering each slice, so a change made just before the call is taken in
    // first. The result holds both channels; `ChannelOf` picks one.
    std::vector<float> Listen(float seconds)
    {
        std::vector<float> heard;
        for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
            RunFrames();
            std::ranges::copy(Audio::RenderLoopback(kFrame), std::back_inserter(heard));
        }
        return heard;
    }

    /// Of the left and the right channel, once any change has settled.
    Vec2 Levels()
    {
        Listen(0.05f);
        const std::vector<float> heard = Listen(0.5f);
        return {PeakOf(ChannelOf(heard, 0)), PeakOf(ChannelOf(heard, 1))};
    }

    Ref<SoundSource> source;
};

class SoundClockTest : public AudioTest, public testing::WithParamInterface<SoundOutput> {
protected:
    SoundClockTest() : AudioTest(GetParam()) {}

    /// From `Play`, by the real-time clock.
    float BusyTime()
    {
        source->Play();
        int frames = 0;
        // The cap of 300 frames ends the wait for a loop; a source that did not start gives 0.
        for (; source->IsPlaying() && frames < 300; ++frames) {
            RunFrames();
        }
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_P(SoundClockTest, ASourceIsBusyUntilItsClipEnds)
{
    EXPECT_NEAR(BusyTime(), 0.5f, 0.025f);
    // Sounds keep their pace when game time stands still, and a muted source still runs to its
    // end.
    Time::SetScale(0);
    source->SetMuted(true);
    EXPECT_NEAR(BusyTime(), 0.5f, 0.025f);
    // Twice the pitch gets through the 0.5 s in 0.25 s.
    source->SetPitch(2);
    EXPECT_NEAR(BusyTime(), 0.25f, 0.025f);
    // The three plays share one synthesis, and without output none is made.
    EXPECT_EQ(Audio::SynthesisedClips(), GetParam() == SoundOutput::None ? 0 : 1);
}

TEST_P(SoundClockTest, ALoopGoesOnUntilItsObjectIsSwitchedOffOrDestroyed)
{
    source->SetLoop(true);
    BusyTime();
    EXPECT_TRUE(source->IsPlaying());
    source->GetObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // `Play` on an inactive object does not start the source, so the loop in `BusyTime` ends
    // before its first frame.
    EXPECT_EQ(BusyTime(), 0);

    source->GetObject().SetActive(true);
    source->Play();
    // The loop is still playing here; the frames that follow must run without a fault although its
    // object is gone.
    Destroy(source->GetObject());
    RunFrames(3);
}

INSTANTIATE_TEST_SUITE_P(, SoundClockTest, testing::Values(SoundOutput::None, SoundOutput::Loopback),
                         [](const auto& output) { return std::string(NameOf(output.param)); });

TEST_F(AudioTest, SixteenLoudSourcesInStepAreHeardAndDoNotClip)
{
    source->Play();
    const float alone = PeakOf(Listen(0.7f));
    EXPECT_GT(alone, 0.3f);
    EXPECT_LT(PeakOf(Listen(0.1f)), 1e-4f);

    // Sixteen tones in step would add up to more than 16 * 0.3 = 4.8, far past full scale, so the
    // limiter has to act.
    for (int i = 0; i < 16; ++i) {
        AddSource()->Play();
    }
    const std::vector<float> together = ChannelOf(Listen(0.7f), 0);
    EXPECT_GT(PeakOf(together), alone);
    EXPECT_LT(PeakOf(together), 1.00001f) << "the limiter holds it at full scale, but for rounding";
    // A wave that had its tops cut off would have steeper flanks than a sine of its height.
    EXPECT_LT(SteepestStepOf(together), 1.3f * 2 * kPi * 233 / kSampleRate);
}

TEST_F(AudioTest, VolumeMuteAndMasterVolumeActApart)
{
    source->SetLoop(true);
    source->Play();
    const float full = Levels().x;
    // Set before muting, to show that the volume outlasts the mute. With the master at half as
    // well, 0.5 * 0.5 leaves 0.25.
    source->SetVolume(0.5f);
    source->SetMuted(true);
    EXPECT_LT(Levels().x, 1e-4f);
    source->SetMuted(false);
    EXPECT_NEAR(Levels().x / full, 0.5f, 0.02f);
    Audio::SetMasterVolume(0.5f);
    EXPECT_NEAR(Levels().x / full, 0.25f, 0.02f);
}

TEST_F(AudioTest, ASoundMutedInTheFrameItStartsIsNeverHeard)
{
    source->Play();
    // 0.7 s plays out the 0.5 s clip, so a sound heard below could come from the second `Play`
    // alone.
    Listen(0.7f);
    source->Play();
    source->SetMuted(true);
    EXPECT_LT(PeakOf(Listen(0.2f)), 1e-4f);
}

TEST_F(AudioTest, RestartingAndStoppingDoNotClick)
{
    source->Play();
    // The restart at 0.13 s and the stop 0.11 s later both fall within the tone's hold, where a
    // hard cut would show as a jump. Appending to one vector measures the steps across the seams
    // too.
    std::vector<float> heard = Listen(0.13f);
    const float steady = SteepestStepOf(ChannelOf(heard, 0));
    source->Play();
    std::ranges::copy(Listen(0.11f), std::back_inserter(heard));
    source->Stop();
    std::ranges::copy(Listen(0.05f), std::back_inserter(heard));

    EXPECT_LT(SteepestStepOf(ChannelOf(heard, 0)), 1.5f * steady);
    EXPECT_LT(PeakOf(Listen(0.1f)), 1e-4f);
}

TEST_F(AudioTest, DistanceTakesLittleAndOnlyFromPlacedSounds)
{
    Object::Create("Ear")->Add<SoundListener>();
    source->SetLoop(true);
    source->Play();
    const Vec2 near = Levels();
    EXPECT_NEAR(near.x, near.y, 0.01f);

    source->GetTransform().SetPosition({0, 0, 1000});
    EXPECT_NEAR(Levels().x / near.x, 0.5f, 0.02f);

    source->GetTransform().SetPosition({1000, 0, 0});
    const Vec2 onTheRight = Levels();
    EXPECT_GT(onTheRight.y, 1.5f * onTheRight.x);
    EXPECT_GT(onTheRight.x, 0.1f * near.x);

    // The source stays 1000 units to the side, so levels equal to the near ones show that an
    // unplaced sound ignores its position.
    AddFile("test/everywhere", "{extends: test/tone, placed: false}");
    source->SetClip(Content::Load<SoundClip>("test/everywhere"));
    source->Play();
    EXPECT_NEAR(Distance(Levels(), near), 0, 0.01f);
}

TEST_F(AudioTest, SuspendingTheProgramHoldsSoundsWhereTheyAre)
{
    source->Play();
    Listen(0.1f);
    Program::SetSuspended(true);
    // The suspension lasts twice as long as the clip, so a sound whose clock ran on would be over
    // afterwards.
    EXPECT_EQ(PeakOf(Listen(1)), 0);
    Program::SetSuspended(false);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_GT(PeakOf(Listen(0.1f)), 0.3f);
}

}  // namespace
}  // namespace nightjar
