/*
 * Exercises the level-wide alarm together with its sirens, its lamps and the marks over the
 * enemies' heads. The tests raise the alarm through the shared AlertEnabler, let scaled time pass,
 * and count playing sirens or look for a lit lamp. The last case drives one enemy's mark directly,
 * without an alarm.
 */
#include "engine/render/sprite_renderer.h"
#include "services/audio/audio_emitter.h"
#include "units/perception/alert_enabler.h"
#include "units/perception/alert_light.h"
#include "units/watch_rooms_test.h"

namespace nightjar {

namespace {

class AlarmTest : public WatchRoomsTest {
protected:
    static bool AnyLampLit() { return std::ranges::any_of(Scenes::FindAll<AlertLight>(), &AlertLight::IsLit); }

    static auto Sirens()
    {
        return std::ranges::count_if(Scenes::FindAll<AudioEmitter>(), [](const Ref<AudioEmitter>& emitter) {
            return emitter->MyPlace() == AudioPlace::Alert && emitter->IsPlaying();
        });
    }

    // Takes game seconds and stretches them for RunFor: at a scale of 0.5, 3 seconds become 6. The
    // scale must not be zero.
    void RunScaled(float seconds) { RunFor(seconds / Time::Scale()); }

    Ref<AlertEnabler> alarm = AlertEnabler::Instance();
};

TEST_F(AlarmTest, ASecondRaiseKeepsTheOneSirenGoing)
{
    alarm->Alert({});
    RunScaled(3);
    alarm->Alert({});
    // Counted from the second raise, which starts the time afresh: the siren still sounds 0.1 s
    // before AlertTime is up and is silent 0.1 s after it.
    RunScaled(alarm->AlertTime() - 0.1f);
    EXPECT_EQ(Sirens(), 1);
    EXPECT_TRUE(AnyLampLit());

    RunScaled(0.2f);
    EXPECT_EQ(Sirens(), 0);
    // The lamps may outlast the siren, but are out 1 s after AlertTime.
    RunScaled(0.9f);
    EXPECT_FALSE(AnyLampLit());
}

TEST_F(AlarmTest, WithoutAnAlarmNothingHappensAndWithoutASirenItNeverEnds)
{
    alarm->SetHasAlert(false);
    alarm->Alert({});
    RunScaled(1);
    EXPECT_FALSE(AnyLampLit());
    EXPECT_FALSE(finder->GetHearing()->IsAlerted());

    alarm->SetHasAlert(true);
    alarm->SetHasSound(false);
    alarm->Alert({});
    RunScaled(alarm->AlertTime() + 2);
    EXPECT_TRUE(AnyLampLit());
    EXPECT_EQ(Sirens(), 0);
}

TEST_F(AlarmTest, ThoseWhoKnowAlreadyAreLeftOut)
{
    alarm->AlertEveryoneExcept({victim});
    EXPECT_FALSE(victim->GetHearing()->IsAlerted());
    EXPECT_TRUE(neighbour->GetHearing()->IsAlerted());
}

TEST_F(AlarmTest, TheSirenEndsWithItsLevel)
{
    alarm->Alert({});
    // Without a siren playing here, the zero after the level change would prove nothing.
    ASSERT_EQ(Sirens(), 1);
    playtest::EnterLevel("levels/watch_rooms");
    RunFrames(2);
    EXPECT_EQ(Sirens(), 0);
}

TEST_F(AlarmTest, AMarkShownAgainWhileItShrinksStays)
{
    const Ref<HearAlertMarkerModFSM> hearing = finder->GetHearing();
    const Ref<SpriteRenderer> mark = Find<SpriteRenderer>("Finder/Overhead/Mark");
    hearing->ShowQuestionMark(false);
    RunScaled(0.1f);
    hearing->HideQuestionMark();
    RunScaled(0.1f);
    // Comes in the middle of the shrinking, which must be called off or it would still switch the
    // mark off later.
    hearing->ShowQuestionMark(true);
    RunScaled(1);
    EXPECT_TRUE(mark->GetObject().IsActive());
    EXPECT_EQ(mark->GetSprite()->Name(), "Exclamation");

    hearing->HideQuestionMark();
    RunScaled(0.5f);
    EXPECT_FALSE(mark->GetObject().IsActive());
    // Full size is restored once the mark is hidden, ready for the next showing.
    EXPECT_EQ(mark->GetTransform().LocalScale(), Vec3(1));
}

}  // namespace

}  // namespace nightjar
