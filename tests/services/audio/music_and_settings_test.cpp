/*
 * Follows the background music, the sound switch and the vibration switch across level loads. The
 * fixture loads the audio objects once, and each entered level then brings a fresh settings object
 * and asks for the music again. Tests change the stored preferences or call the settings and the
 * player, then count the emitters that play music and are not muted. Preferences must be written
 * before a level is entered, since that is when the settings take them up.
 */
#include "engine/audio/sound_source.h"
#include "engine/platform/simulated_device.h"
#include "engine/prefs/preferences.h"
#include "services/audio/audio_manager.h"
#include "services/audio/ingame_settings.h"
#include "services/audio/music_player.h"
#include "services/haptics/singleton_haptic.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

/// The game's own audio, and levels that hold just the settings.
class MusicTest : public SimulatedDevice, public EngineTest {
protected:
    // The simulated device is the first base, so it is already built when its address goes into
    // the engine options.
    MusicTest() : EngineTest(OptionsWith(*this)) { LoadObjects("Audio: {use: sounds/audio}"); }

    static EngineOptions OptionsWith(DeviceBackend& device)
    {
        EngineOptions options = DefaultOptions();
        options.device = &device;
        return options;
    }

    // Asks for the music on each entry, as a level would. Repeated calls must neither restart the
    // music nor add a copy.
    void EnterLevel()
    {
        LoadObjects("Settings: {components: {IngameSettings: {}}}");
        MusicPlayer::Instance()->PlayTheMusicOnce();
    }

    // Muted sources are included, so an empty result means that nothing plays, not merely that
    // nothing is heard.
    static List<Ref<SoundSource>> Playing(AudioPlace place)
    {
        List<Ref<SoundSource>> sources;
        for (const Ref<AudioEmitter>& emitter : Scenes::FindAll<AudioEmitter>()) {
            if (emitter->MyPlace() == place && emitter->IsPlaying()) {
                sources.push_back(emitter->Get<SoundSource>());
            }
        }
        return sources;
    }

    /// How many copies of the music can be heard.
    static int MusicHeard()
    {
        return static_cast<int>(std::ranges::count_if(Playing(AudioPlace::Music),
                                                      [](const Ref<SoundSource>& music) { return !music->IsMuted(); }));
    }
};

TEST_F(MusicTest, TheMusicGoesOnAcrossLoadsAndThroughAnyNumberOfSounds)
{
    EnterLevel();
    const Ref<SoundSource> music = Playing(AudioPlace::Music)[0];
    MusicPlayer::Instance()->GoSilent();
    // The 0.4 seconds are enough for the fade to reach its quiet level of 0.25, and later for the
    // way back to 1.
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(music->Volume(), 0.25f);

    EnterLevel();
    EXPECT_FLOAT_EQ(music->Volume(), 0.25f) << "starting it again would have reset the volume";
    AudioManager::PlayAtPosition(AudioPlace::Alert, Vec3(), true);
    // Forty explosions in a row want far more emitters than the two loops use. Each must still get
    // one, without taking it from the music or from the looping Alert.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(AudioManager::PlayAtPosition(AudioPlace::Explosion, Vec3()));
    }
    MusicPlayer::Instance()->GoNormal();
    RunFor(0.4f);
    EXPECT_EQ(MusicHeard(), 1);
    EXPECT_EQ(Playing(AudioPlace::Alert).Count(), 1);
    EXPECT_FLOAT_EQ(music->Volume(), 1);
}

TEST_F(MusicTest, StoppedMusicLeavesItsEmittersNextSoundAloneAndComesBack)
{
    EnterLevel();
    const Ref<SoundSource> former = Playing(AudioPlace::Music)[0];
    MusicPlayer::Instance()->DisableMusic(true);
    EnterLevel();
    EXPECT_EQ(MusicHeard(), 0);
    AudioManager::PlayAtPosition(AudioPlace::Alert, Vec3(), true);
    // The Alert now plays on the very source that the music gave up. This is the precondition for
    // the calls that follow.
    ASSERT_EQ(Playing(AudioPlace::Alert)[0], former);

    // The player must have let go of its former emitter, or one of these calls would fade or stop
    // the Alert.
    MusicPlayer::Instance()->GoSilent();
    MusicPlayer::Instance()->GoNormal();
    MusicPlayer::Instance()->GoSilentInstantly();
    MusicPlayer::Instance()->DisableMusic(true);
    RunFrames(5);
    EXPECT_TRUE(former->IsPlaying());
    EXPECT_EQ(former->Volume(), 1);

    // Enabling twice must still leave a single copy.
    MusicPlayer::Instance()->DisableMusic(false);
    MusicPlayer::Instance()->DisableMusic(false);
    EXPECT_EQ(MusicHeard(), 1);
}

TEST_F(MusicTest, TheMusicStartsOnlyOncePerRunWhicheverPlayerAsks)
{
    EnterLevel();
    MusicPlayer::Instance()->DisableMusic(true);
    // Destroying the audio object removes the player too. The new player is expected to stay
    // silent as well, so what holds the music back must outlive the object.
    Destroy(Find("Audio"));
    LoadObjects("Audio: {use: sounds/audio}");
    EnterLevel();
    EXPECT_EQ(MusicHeard(), 0);
}

TEST_F(MusicTest, AfterAMutedLaunchTheFirstSwitchStartsTheMusic)
{
    Preferences::SetInt("kSoundMuted", 1);
    EnterLevel();
    // Here the music has not started at all, which is stricter than being muted. The first switch
    // therefore has to start it, not just unmute it.
    EXPECT_TRUE(Playing(AudioPlace::Music).empty());

    std::vector<bool> announced;
    IngameSettings::Instance()->EventSoundMuted.Add(this, [&](bool muted) { announced.push_back(muted); });
    // The values are what each switch leaves in the preferences: 0 for sound on, then 1, then 0.
    // One copy is heard when 0 is stored and none when 1 is. Reading with -1 as the default tells
    // a missing key from a stored 0.
    for (const int stored : {0, 1, 0}) {
        IngameSettings::Instance()->SwitchSound();
        EXPECT_EQ(Preferences::GetInt("kSoundMuted", -1), stored);
        EXPECT_EQ(MusicHeard(), 1 - stored);
    }
    EXPECT_THAT(announced, testing::ElementsAre(false, true, false));
}

TEST_F(MusicTest, UnmutingInALaterLevelStartsNoSecondCopy)
{
    EnterLevel();
    IngameSettings::Instance()->SwitchSound();
    EnterLevel();
    EXPECT_EQ(MusicHeard(), 0);
    // The music muted in the first level is still there, so unmuting must bring back that copy
    // instead of starting another.
    IngameSettings::Instance()->SwitchSound();
    EXPECT_EQ(MusicHeard(), 1);
}

TEST_F(MusicTest, ALevelUndoesAnEarlierSilenceWhenTheSaveSaysOn)
{
    Preferences::SetInt("kSoundMuted", 1);
    EnterLevel();
    // The preference is changed behind the settings' back, so only the next level can notice it
    // and start the music that the muted launch held back.
    Preferences::SetInt("kSoundMuted", 0);
    EnterLevel();
    EXPECT_EQ(MusicHeard(), 1) << "it was disabled";

    IngameSettings::Instance()->SwitchSound();
    // The music is now muted while running, a different state from the one above. A stored 2
    // counts as sound on, since the level is expected to be audible.
    Preferences::SetInt("kSoundMuted", 2);
    EnterLevel();
    EXPECT_EQ(MusicHeard(), 1) << "it was muted";
    EXPECT_FALSE(IngameSettings::Instance()->SoundMuted());
}

TEST_F(MusicTest, HapticsFollowTheVibrationSwitch)
{
    Preferences::SetInt("kVibroMuted", 1);
    EnterLevel();
    // Vibration is still off, so Failure leaves no trace. After the switch None adds nothing
    // either, and Warning is the single preset recorded.
    SingletonHaptic::ForceHaptic(HapticKind::Failure);
    IngameSettings::Instance()->SwitchVibro();
    SingletonHaptic::ForceHaptic(HapticKind::None);
    SingletonHaptic::ForceHaptic(HapticKind::Warning);

    EXPECT_THAT(haptics, testing::ElementsAre(HapticPreset::Warning));
    EXPECT_EQ(Preferences::GetInt("kVibroMuted", -1), 0);
}

}  // namespace
}  // namespace nightjar
