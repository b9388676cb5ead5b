/*
 * Drives single tweens with steps of chosen length, without an engine. Callbacks leave letters in
 * a string, and the fixture compares the number of logged faults when a test ends. Starting a
 * tween only registers it: values and callbacks move in the next step, or at once when it is
 * completed or rewound. Many cases change the set of tweens from inside a callback, which the
 * update has to survive.
 */
#include "engine/tween/tween_fixture.h"

namespace nightjar {

using TweenTest = TweenFixture;

TEST_F(TweenTest, ReadsItsStartWhenTheDelayIsOverAndArrivesExactly)
{
    const Tween tween = dial.TurnTo(0.1f, 2).SetDelay(1).OnStart(Note('s')).OnComplete(Note('c')).OnComplete({});
    Step(0.75f);
    // Changed during the delay, so the tween must start here: halfway to 0.1 is 500.1.
    dial.value = 1000.1f;
    EXPECT_EQ(calls, "");
    Step(1.25f);
    EXPECT_NEAR(dial.value, 500.1f, 1e-3);
    EXPECT_EQ(calls, "s");
    Step(1);
    EXPECT_EQ(dial.value, 0.1f);
    EXPECT_FALSE(tween.IsActive());

    // Calls on a finished tween do nothing, so c is not noted twice.
    tween.SetDelay(1).Rewind();
    tween.Complete();
    Step(1);
    EXPECT_EQ(dial.value, 0.1f);
    EXPECT_EQ(calls, "sc");
}

TEST_F(TweenTest, EasesOutQuadUnlessToldOtherwise)
{
    int count = 0;
    TweenValue(&dial, [&] { return count; }, [&](int next) { count = next; }, 101, 2);
    // The curve's ten units are stretched over the tween's two seconds; halfway it reads 3, beyond
    // the target.
    dial.TurnTo(1, 2).SetEase(Curve::Linear({{0, 0}, {5, 3}, {10, 1}}));
    other.TurnTo(1, 10).SetEase(Ease::OutElastic, 1, 2);
    Step(1);
    // 0.75 * 101 = 75.75, which is rounded and not cut off for an int.
    EXPECT_EQ(count, 76);
    EXPECT_EQ(dial.value, 3);
    EXPECT_NEAR(other.value, 1.5f, 1e-4) << "half a period in, it is at its furthest";
}

TEST_F(TweenTest, WithoutLengthStillCallsBackAndOnlyUnscaledOnesMoveInAPause)
{
    Dial instant;
    instant.TurnTo(5, 0).OnStart(Note('s')).OnUpdate(Note('u')).OnComplete(Note('c'));
    dial.TurnTo(4, 4);
    other.TurnTo(4, 4).SetUnscaled();
    EXPECT_EQ(calls, "");
    // No scaled time passes, but one unscaled second does.
    tweens.Update(0, 1);
    EXPECT_EQ(calls, "suc");
    EXPECT_EQ(instant.value, 5);
    EXPECT_EQ(dial.value, 0);
    EXPECT_EQ(other.value, 1);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetEvenInMidStep)
{
    auto freed = std::make_unique<Dial>();
    const Tween tween = freed->TurnTo(1, 2).OnComplete(Note('a'));
    // The target retires inside OnStart, so neither the value nor OnComplete may follow in the
    // same step.
    dial.TurnTo(1, 0).OnStart([&] { dial.Retire(); }).OnComplete(Note('b'));
    Step(1);
    freed.reset();
    EXPECT_FALSE(tween.IsActive());
    tween.Complete();
    dial.TurnTo(1, 0).OnComplete(Note('c'));
    Step(5);
    EXPECT_EQ(calls, "");
    EXPECT_EQ(dial.value, 0);
}

TEST_F(TweenTest, LaterOneWinsAlsoAfterOthersHaveEnded)
{
    // Ends first and leaves a gap ahead of the other two, whose order must not change: the later
    // one writes last, -4 / 4 = -1.
    other.TurnTo(1, 0);
    dial.TurnTo(100, 4);
    dial.TurnTo(-4, 4);
    Step(0);
    Step(1);
    EXPECT_EQ(dial.value, -1);
}

TEST_F(TweenTest, KillsCompletesAndRewindsByTarget)
{
    other.TurnTo(8, 8);
    dial.TurnTo(4, 4).OnComplete(Note('k'));
    Step(1);
    Tweens::Kill(&dial);
    EXPECT_FALSE(Tweens::IsTweening(&dial));
    Step(1);
    EXPECT_EQ(dial.value, 1);

    dial.TurnTo(9, 4).OnComplete(Note('r'));
    Step(1);
    dial.TurnTo(-9, 4);
    Step(1);
    // The second tween began at 3, the first at 1. The earliest start has to win.
    Tweens::Rewind(&dial);
    Step(1);
    EXPECT_EQ(dial.value, 1);

    // Completing skips the delay but still calls OnStart.
    dial.TurnTo(7, 4).SetDelay(9).OnStart(Note('s')).OnComplete([&] { dial.TurnTo(0, 1); });
    Tweens::Complete(&dial);
    EXPECT_EQ(dial.value, 7);
    EXPECT_TRUE(Tweens::IsTweening(&dial)) << "what the callback started is not completed too";
    EXPECT_EQ(calls, "s");
    EXPECT_EQ(other.value, 5);
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndStartTweens)
{
    Tween first = dial.TurnTo(1, 9).OnComplete(Note('c'));
    first.OnUpdate([&] { first.Complete(); }).OnComplete([&] {
        // Called while this very tween is completing; it must not complete it again.
        Tweens::Complete(&dial);
        Tweens::Kill(&other);
        // Enough new tweens to make the storage grow in the middle of an update.
        for (int i = 0; i < 100; ++i) {
            dial.TurnTo(3, 2);
        }
    });
    other.TurnTo(1, 1).OnStart(Note('x'));
    Step(1);
    EXPECT_EQ(calls, "c");
    EXPECT_EQ(dial.value, 1) << "the new ones wait for the next step";
    Step(2);
    EXPECT_EQ(dial.value, 3);
}

TEST_F(TweenTest, AFaultCostsOnlyItsOwnCallback)
{
    const auto fail = [] { throw Fault("broken"); };
    dial.TurnTo(2, 2).OnStart(fail).OnComplete(fail).OnComplete(Note('c'));
    const Tween broken = TweenValue(&other, [] { return 0.0f; }, [&](float) { fail(); }, 1, 9);
    Step(1);
    Step(1);
    // OnStart, the first OnComplete and the setter fail once each. A failing setter ends its
    // tween, or the second step would add a fourth fault.
    expectedFaults = 3;
    EXPECT_EQ(dial.value, 2);
    EXPECT_EQ(calls, "c");
    EXPECT_FALSE(broken.IsActive());
}

TEST_F(TweenTest, LoopsKeepTheirPhaseThroughLongSteps)
{
    const Tween endless = dial.TurnTo(4, 1).SetDelay(1).SetLoops(Tween::kForever).OnComplete(Note('x'));
    other.TurnTo(4, 1).SetLoops(6, LoopMode::Yoyo).OnStart(Note('s')).OnComplete(Note('c'));
    Dial instant;
    // Endless rounds of no length must not trap the step in a loop.
    instant.TurnTo(1, 0).SetLoops(Tween::kForever);
    Step(3.25f);
    // The delay counts once: 2.25 rounds leave a quarter of 4. The yoyo is on its way back, at 3.
    EXPECT_EQ(dial.value, 1);
    EXPECT_EQ(other.value, 3);
    Step(100.25f);
    EXPECT_EQ(dial.value, 2);
    EXPECT_EQ(other.value, 0);
    // Without a last round there is no completion to report, so x is never noted.
    endless.Complete();
    EXPECT_FALSE(endless.IsActive());
    EXPECT_EQ(calls, "sc");
}

}  // namespace nightjar
