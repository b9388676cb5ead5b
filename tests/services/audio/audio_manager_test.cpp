/*
 * Plays sounds through the static audio manager calls and checks which emitter takes each one,
 * whether it can be heard, how loud it is and where it sits. Tests load a small scene first, then
 * look at the returned emitter and at the sound source on the same object. With just three
 * emitters, a few plays are enough to make sounds compete for them. Time moves only through the
 * run helpers, so the half second of a clip is stepped over explicitly.
 */
#include "engine/audio/sound_source.h"
#include "services/audio/audio_manager.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

/// Three emitters, and a table whose every clip lasts half a second.
class AudioManagerTest : public EngineTest {
protected:
    // The extra text becomes one more row of the sound list. Rows in the format string need
    // doubled braces, but a row passed in is inserted as it stands and is written with single
    // ones.
    void Load(std::string_view moreRows = "")
    {
        AddFile("test/beep", "{class: SoundRecipe, layers: [{attack: 0.1, decay: 0.4}]}");
        // Run has two rows. The volumes expected in the ramp test, 0.8 times the coefficient, come
        // from the first. Steps has a row but no clips, and Explosion has no row at all, which are
        // two different cases for the manager.
        AddFile("test/table", fmt::format(R"(
            class: AudioPack
            sounds:
              - {{place: Run, clips: [test/beep], volumeMin: 0.8, volumeMax: 0.8}}
              - {{place: Run, clips: [test/beep], priority: 9}}
              - {{place: Alert, clips: [test/beep], priority: 2}}
              - {{place: Steps}}
              - {{place: Enemy_Hit, clips: [test/beep], mute: true}}
              {})",
                                          moreRows));
        LoadObjects(R"(
            Audio:
              components: {AudioManager: {audioPack: test/table}}
              children: {A: {use: sounds/emitter}, B: {use: sounds/emitter}, C: {use: sounds/emitter}}
            Runner: {position: [1, 0, 0], rotation: [0, 90, 0]})");
    }

    // The result is null when no emitter could be given, so tests that follow it straight to the
    // emitter rely on one being returned.
    static Ref<AudioEmitter> Play(AudioPlace place, bool loop = false)
    {
        return AudioManager::PlayAtPosition(place, Vec3(), loop);
    }

    static Ref<AudioEmitter> Emitter(std::string_view name) { return Find<AudioEmitter>(name); }
    static bool IsMuted(const Ref<AudioEmitter>& emitter) { return emitter->Get<SoundSource>()->IsMuted(); }
    static float VolumeOf(const Ref<AudioEmitter>& emitter) { return emitter->Get<SoundSource>()->Volume(); }
};

TEST_F(AudioManagerTest, SoundsTakeEmittersByPriorityAndFreeThemWithoutADevice)
{
    Load();
    ASSERT_FALSE(Audio::HasOutput());
    // The emitters fill up in the order A, B, C. A holds a looping Alert, B a Run and C a single
    // Alert.
    EXPECT_EQ(Play(AudioPlace::Alert, true), Emitter("A"));
    EXPECT_EQ(Play(AudioPlace::Run), Emitter("B"));
    EXPECT_EQ(Play(AudioPlace::Alert), Emitter("C"));

    // Nothing is free now. Run cannot displace an Alert, so it restarts on B, which holds the
    // other Run.
    EXPECT_EQ(Play(AudioPlace::Run), Emitter("B"));
    EXPECT_EQ(Play(AudioPlace::Alert, true), Emitter("A")) << "an equal priority comes first, before a lower one";
    Emitter("B")->Stop(true);
    EXPECT_EQ(Play(AudioPlace::Alert), Emitter("B"));
    // Three Alerts leave nothing of equal or lower priority for Run to take, so the result is
    // null.
    EXPECT_FALSE(Play(AudioPlace::Run));

    // The extra 0.05 seconds carries the run past the end of the 0.5 second clips. B and C become
    // free, while A goes on because its Alert loops.
    RunFor(0.55f);
    EXPECT_EQ(Play(AudioPlace::Run), Emitter("B"));
    EXPECT_TRUE(Emitter("A")->IsPlaying());
    EXPECT_FALSE(Emitter("C")->IsPlaying());
}

TEST_F(AudioManagerTest, WhatIsMissingPlaysNothing)
{
    // No scene has been loaded yet, so these calls run without a manager and have to cope with
    // that.
    EXPECT_FALSE(Play(AudioPlace::Run));
    EXPECT_FALSE(AudioManager::PlayAtTransform(AudioPlace::Run, nullptr));
    AudioManager::MuteAudio(true);
    AudioManager::EnableAudio(false);

    Load();
    EXPECT_FALSE(Play(AudioPlace::None));
    EXPECT_FALSE(Play(AudioPlace::Explosion));
    // A row without clips still yields an emitter, but a silent one. A place without a row, as in
    // the two checks before, yields null.
    EXPECT_FALSE(Play(AudioPlace::Steps)->IsPlaying());
}

TEST_F(AudioManagerTest, MutedSoundsRunAndDisabledOnesDoNot)
{
    Load();
    const Ref<AudioEmitter> earlier = Play(AudioPlace::Run);
    AudioManager::MuteAudio(true);
    const Ref<AudioEmitter> later = Play(AudioPlace::Run);
    // Muting reaches sounds that are already playing as well as new ones, and a sound begun while
    // muted still runs, so it can be heard as soon as the mute is lifted.
    EXPECT_TRUE(IsMuted(earlier) && IsMuted(later) && later->IsPlaying());
    AudioManager::MuteAudio(false);
    EXPECT_FALSE(IsMuted(earlier) || IsMuted(later));

    AudioManager::EnableAudio(false);
    EXPECT_TRUE(IsMuted(earlier));
    // Lifting the mute does not switch disabled audio back on: the next Run gets an emitter that
    // does not play.
    AudioManager::MuteAudio(false);
    EXPECT_FALSE(Play(AudioPlace::Run)->IsPlaying());
    AudioManager::EnableAudio(true);
    EXPECT_TRUE(Play(AudioPlace::Run)->IsPlaying());
}

TEST_F(AudioManagerTest, AMutedRowDoesNotSilenceTheEmittersNextSound)
{
    Load();
    EXPECT_TRUE(IsMuted(Play(AudioPlace::Enemy_Hit)));
    // The wait ends the muted clip, so the first emitter is free again and Run lands on the one
    // that was just muted.
    RunFor(0.55f);
    EXPECT_FALSE(IsMuted(Play(AudioPlace::Run)));
}

TEST_F(AudioManagerTest, ASoloRowSilencesTheOthers)
{
    // One solo row in the table is enough to mute Run, even though no solo sound is playing at
    // that moment.
    Load("- {place: Explosion, clips: [test/beep], solo: true}");
    EXPECT_TRUE(IsMuted(Play(AudioPlace::Run)));
    EXPECT_FALSE(IsMuted(Play(AudioPlace::Explosion)));
}

TEST_F(AudioManagerTest, AnEmitterFollowsItsTargetUntilItIsGoneOrPlacedElsewhere)
{
    Load();
    const Ref<Transform> runner = Find<Transform>("Runner");
    // Runner is turned by 90 degrees about Y, yet the offset is expected unturned: (5, 0, 0) plus
    // (0, 0, 2) gives (5, 0, 2). A turned offset would have moved the 2 onto the X axis.
    const Ref<AudioEmitter> emitter = AudioManager::PlayAtTransform(AudioPlace::Run, runner, {0, 0, 2});
    runner->SetPosition({5, 0, 0});
    RunFrames();
    EXPECT_EQ(emitter->GetTransform().Position(), Vec3(5, 0, 2));

    // The same emitter is reused at a fixed point. If it kept its former target, the next frames
    // would pull it back to the runner.
    emitter->Stop(true);
    ASSERT_EQ(Play(AudioPlace::Run), emitter);
    RunFrames();
    EXPECT_EQ(emitter->GetTransform().Position(), Vec3());

    // The target disappears while the emitter follows it, and the frames after that have to run
    // without it.
    AudioManager::PlayAtTransform(AudioPlace::Run, runner);
    Destroy(runner->GetObject());
    RunFrames(2);
}

TEST_F(AudioManagerTest, ARampScalesThePickedVolumeInScaledTime)
{
    Load();
    const Ref<AudioEmitter> emitter = Play(AudioPlace::Run, true);
    // One real second at half speed is half of the one second ramp from 0 to 1, so the volume is
    // 0.8 * 0.5 = 0.4.
    emitter->TransitionVolumeCoefficient(0, 1, 1);
    Time::SetScale(0.5f);
    RunFor(1);
    EXPECT_NEAR(VolumeOf(emitter), 0.4f, 0.01f);

    // A ramp of no length applies its end value at once, 0.8 * 0.25 = 0.2, and later frames leave
    // it there.
    emitter->TransitionVolumeCoefficient(1, 0.25f, 0);
    EXPECT_FLOAT_EQ(VolumeOf(emitter), 0.2f);
    RunFrames(5);
    EXPECT_FLOAT_EQ(VolumeOf(emitter), 0.2f);

    emitter->TransitionVolumeCoefficient(1, 0.5f, 0.1f);
    // At half speed 0.3 seconds count as 0.15, which outlasts the 0.1 second ramp and ends at 0.8
    // * 0.5 = 0.4.
    RunFor(0.3f);
    EXPECT_FLOAT_EQ(VolumeOf(emitter), 0.4f);
    emitter->SetVolumeCoefficient(0);
    RunFrames();
    EXPECT_EQ(VolumeOf(emitter), 0);
}

}  // namespace
}  // namespace nightjar
