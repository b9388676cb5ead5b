/*
 * Plays sequences by hand-made steps and compares the dials and the order of the callbacks. Build
 * gives most tests the same five-second timeline, whose callbacks add letters to a shared string.
 * That string shows what ran, in which order and how often. A sequence has to be complete before
 * its first step, since it refuses members afterwards.
 */
#include "engine/tween/sequence.h"
#include "engine/tween/tween_fixture.h"

namespace nightjar {

class SequenceTest : public TweenFixture {
protected:
    /// Takes five seconds: `dial` goes to 2 by second 1, and from second 3 on to 6; `other` moves during the pause.
    Sequence Build()
    {
        // Join starts with the pause at second 1. Its delay and length reach second 3, which
        // pushes back the callback and the last tween.
        const Sequence sequence = Sequence::Create(this)
                                      .Append(dial.TurnTo(2, 1).OnStart(Note('a')).OnComplete(Note('b')))
                                      .AppendPause(1)
                                      .Join(other.TurnTo(4, 1).SetDelay(1).OnStart(Note('c')))
                                      .AppendCallback(Note('d'))
                                      .Append(dial.TurnTo(6, 2).OnComplete(Note('e')));
        sequence.OnComplete(Note('!'));
        return sequence;
    }
};

TEST_F(SequenceTest, PlaysEachMemberInItsPlace)
{
    Build();
    const std::tuple<float, float, float, const char*> steps[] = {
        {0.5f, 1, 0, "a"}, {1, 2, 0, "ab"}, {1, 2, 2, "abc"}, {1, 3, 4, "abcd"}, {1.5f, 6, 4, "abcde!"},
    };
    for (const auto& [seconds, dialValue, otherValue, callsSoFar] : steps) {
        Step(seconds);
        EXPECT_NEAR(dial.value, dialValue, 1e-5);
        EXPECT_NEAR(other.value, otherValue, 1e-5);
        EXPECT_EQ(calls, callsSoFar);
    }
}

TEST_F(SequenceTest, SkipsNothingInALongStepOrWhenCompleted)
{
    // Three rounds take 15 seconds. After 10.5, two are over and the third is half a second in,
    // with both dials back at their starts.
    Build().SetLoops(3);
    Step(10.5f);
    EXPECT_EQ(calls, "abcdeabcdea");
    EXPECT_NEAR(dial.value, 1, 1e-5);
    EXPECT_EQ(other.value, 0);
    Tweens::Complete(this);
    EXPECT_EQ(calls, "abcdeabcdeabcde!");
    EXPECT_EQ(dial.value, 6);
}

TEST_F(SequenceTest, ItsEaseBendsTheTimelineButRepeatsNothing)
{
    // Halfway, OutQuad gives 0.75, which is second 3 of 4: one second into the tween after the
    // pause.
    Sequence::Create(this).AppendPause(2).Append(dial.TurnTo(2, 2)).SetEase(Ease::OutQuad);
    Step(2);
    EXPECT_EQ(dial.value, 1);

    // Both eases run backwards in places, yet no callback may repeat.
    for (const Ease ease : {Ease::OutBounce, Ease::InOutElastic}) {
        calls.clear();
        Build().SetEase(ease);
        // One step more than five seconds need, against rounding.
        for (int i = 0; i < 101; ++i) {
            Step(0.05f);
        }
        EXPECT_EQ(calls, "abcde!");
    }
}

TEST_F(SequenceTest, RewindsFromItsOwnEnd)
{
    const Sequence sequence = Build();
    sequence.OnComplete([&] { sequence.Rewind(); });
    Step(9);
    Step(9);
    EXPECT_EQ(calls, "abcde!");
    EXPECT_EQ(dial.value, 0);
    EXPECT_EQ(other.value, 0);
}

TEST_F(SequenceTest, AMemberMayKillOrCompleteIt)
{
    // The first member ends the whole sequence from its own OnStart. Kill silences everything
    // after it; Complete still runs the rest in order, the nested sequence included.
    for (const auto& [end, expected] : {std::pair{&Tweens::Kill, ""}, std::pair{&Tweens::Complete, "abc!"}}) {
        calls.clear();
        Sequence::Create(this)
            .Append(dial.TurnTo(1, 1).OnStart([this, end] { end(this); }).OnComplete(Note('a')))
            .Append(Sequence::Create(nullptr).AppendCallback(Note('b')).AppendPause(5).OnComplete(Note('c')))
            .OnComplete(Note('!'));
        Step(2);
        EXPECT_EQ(calls, expected);
        Step(9);
        EXPECT_EQ(calls, expected);
    }
}

TEST_F(SequenceTest, GoesOnWithoutADeadMemberButNotWithoutItsTarget)
{
    Build();
    // Killing by target does not reach the members of a sequence: dial still plays and notes a and
    // b.
    Tweens::Kill(&dial);
    // Only c is lost; the callback at second 3 keeps its place.
    other.Retire();
    Step(4);
    EXPECT_EQ(calls, "abd");
    Retire();
    Step(4);
    EXPECT_EQ(calls, "abd");
    EXPECT_NEAR(dial.value, 4, 1e-5);
}

TEST_F(SequenceTest, RefusesWhatItCannotPlay)
{
    const Tween member = dial.TurnTo(1, 1);
    // An empty tween is accepted without a fault.
    const Sequence sequence = Sequence::Create(this).Append(member).Append(Tween());
    EXPECT_THROW(sequence.Append(member), Fault);
    EXPECT_THROW(sequence.Append(sequence), Fault);
    EXPECT_THROW(sequence.Append(other.TurnTo(1, 1).SetLoops(Tween::kForever)), Fault);
    EXPECT_THROW(sequence.SetLoops(2, LoopMode::Yoyo), Fault);
    Step(0.5f);
    EXPECT_THROW(sequence.AppendPause(1), Fault);
}

}  // namespace nightjar
