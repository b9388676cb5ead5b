/*
 * Plays small hand-written clips on a chest with two bones, Lid and Lock, and checks the
 * animator's states, events, blending and root motion by the bones' heights and the words a
 * listener has heard. The fixture's graph has a base layer for the whole chest and an overlay that
 * drives Lock alone. Expected heights follow from the frame length of 0.01 seconds: the open clip
 * lifts the lid evenly by 1 in a second, so 50 frames give 0.5.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Clip events find these methods by the names registered in Describe, which is how they can be
// private. The words are appended in order of arrival, so the string shows order and number of the
// events at once.
class ClipListener : public Component {
public:
    static void Describe(Type<ClipListener>& type)
    {
        type.Method("Hear", &ClipListener::Hear);
        type.Method("Trip", &ClipListener::Trip);
    }

    std::string heard;

private:
    void Hear(std::string word) { heard += word; }
    void Trip() { throw Fault("tripped"); }
};

NIGHTJAR_CLASS(ClipListener);

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest()
    {
        // The events of rattle are listed out of time order on purpose: b at 0.2 stands before a
        // at 0, yet they must be heard as "ab".
        AddFile("chest_clips", R"(
            class: ClipSet
            clips:
              shut: {length: 1}
              open:
                length: 1
                keys: [{at: 1, ease: Linear, Lid: {move: [0, 1, 0]}, Lock: {move: [0, 1, 0]}}]
                events: [{at: 0, call: Hear, with: (}, {at: 1, call: Hear, with: )}]
              ajar: {length: 1, keys: [{at: 0, Lid: {move: [0, 4, 0]}, Lock: {move: [0, 4, 0]}}]}
              rattle:
                length: 0.25
                loop: true
                events: [{at: 0.2, call: Hear, with: b}, {at: 0, call: Hear, with: a}]
              creak: {length: 1, events: [{at: 0.5, call: Trip}, {at: 0.5, call: Hear, with: on}]}
              roll:
                length: 1
                loop: true
                keys: [{at: 1, ease: Linear, travel: {move: [0, 0, 2], turn: [0, 90, 0]}}])");
        // A transition without from can start in any state of its layer. Peek mixes shut at Gap 0
        // with ajar at Gap 2, and a blendLag of 0 lets the mix follow the parameter at once.
        AddFile("chest_graph", R"(
            class: AnimatorGraph
            clips: chest_clips
            parameters: {Open: Trigger, Locked: Bool, Style: Int, Gap: Float}
            base:
              start: Shut
              states:
                Shut: shut
                Open: open
                Ajar: ajar
                Rattle: rattle
                Creak: creak
                Roll: {clip: roll, rootMotion: true}
                Peek: {blendBy: Gap, blend: {0: shut, 2: ajar}, blendLag: 0}
              transitions:
                - {from: Shut, to: Open, when: [Open, not Locked], fade: 0}
                - {from: Open, to: Rattle, after: 1, fade: 0}
                - {to: Peek, when: [Style = 3, Gap > 0.1], fade: 0}
            overlay:
              bones: Lock
              start: Free
              states: {Free: {}, Jam: ajar}
              transitions: [{to: Jam, when: [Open, Style = 1], fade: 0}])");
        AddFile("chest_parts", "children: {Lid: {position: [0, 10, 0]}, Lock: {}}");
        // The listener sits on the animator's parent and is disabled, and events have to reach it
        // all the same.
        LoadObjects(R"(
            Holder:
              components: {ClipListener: {enabled: false}}
              children:
                Chest:
                  components: {Animator: {graph: chest_graph}}
                  children: {Parts: {use: chest_parts}})");
        animator = Find<Animator>("Chest");
    }

    // The lid rests at height 10, so a clip's move has to be added to the rest position instead of
    // replacing it.
    static float LidLift() { return Find<Transform>("Lid")->LocalPosition().y - 10; }
    static std::string& Heard() { return Find<ClipListener>("Holder")->heard; }

    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedOnce)
{
    animator->SetTrigger("No such thing");
    animator->SetBool("Locked", true);
    animator->SetTrigger("Open");
    RunFor(0.5f);
    EXPECT_TRUE(animator->IsIn("Shut"));

    // The trigger set while locked is still pending and is used now. Had it not been used up, the
    // chest would open again after Play puts it back to Shut.
    animator->SetBool("Locked", false);
    RunFrames();
    EXPECT_TRUE(animator->IsIn("Open"));

    animator->Play("Shut");
    RunFrames(5);
    EXPECT_TRUE(animator->IsIn("Shut"));
}

TEST_F(AnimatorTest, EveryLayerSeesATriggerAndTheOverlayMovesOnlyItsBones)
{
    // One trigger feeds both layers: the base goes to Open and the overlay to Jam. The base alone
    // would leave Lock at 0.5; the overlay's pose puts it at 4.
    animator->SetInt("Style", 1);
    animator->SetTrigger("Open");
    RunFrames(50);
    EXPECT_NEAR(LidLift(), 0.5f, 1e-3f);
    EXPECT_NEAR(Find<Transform>("Lock")->LocalPosition().y, 4, 1e-3f);
}

TEST_F(AnimatorTest, LongFramesPassTheSameEventsAsShortOnes)
{
    // Both runs cover 2.1 seconds of animation: 210 * 0.01, and 3 * 0.07 * 10. Open gives "()" in
    // the first second, then rattle fits four loops of 0.25 into the next and has just begun a
    // fifth, which adds the last a. A single long frame of 0.7 seconds crosses several loops and
    // may lose none of their events.
    for (const auto& [scale, frameLength, frames] : {std::tuple(1.0f, 0.01f, 210), {10.0f, 0.07f, 3}}) {
        Heard().clear();
        animator->Play("Open");
        Time::SetScale(scale);
        for (int frame = 0; frame < frames; ++frame) {
            engine->Frame(frameLength);
        }
        EXPECT_EQ(Heard(), "()ababababa") << "at time scale " << scale;
    }
}

TEST_F(AnimatorTest, AFaultInOneEventLeavesTheNextAlone)
{
    // Both events lie at 0.5 with the throwing one first. Its fault is collected, and the word
    // after it is still heard.
    animator->Play("Creak");
    RunFor(2);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("tripped")));
    EXPECT_EQ(Heard(), "on");
}

TEST_F(AnimatorTest, SpeedZeroHoldsThePoseInMidFade)
{
    animator->Play("Ajar", 0.4f);
    // 20 frames are 0.2 of the 0.4 second fade, so the lid is halfway to 4. Speed zero must stop
    // the fade as well as the clip; at speed 2, 11 frames cover 0.22 seconds, enough for the
    // remaining 0.2.
    RunFrames(20);
    EXPECT_NEAR(LidLift(), 2, 0.01f);

    animator->SetSpeed(0);
    RunFor(1);
    EXPECT_NEAR(LidLift(), 2, 0.01f);

    animator->SetSpeed(2);
    RunFrames(11);
    EXPECT_NEAR(LidLift(), 4, 1e-4f);
}

TEST_F(AnimatorTest, BlendsByAFloatAndHoldsPastTheEnds)
{
    animator->SetInt("Style", 3);
    // The first gap must exceed 0.1, or Peek is never entered; no transition leads out again, so
    // -1 is still blended there. A gap of 0.5 is a quarter of the way to 2 and lifts the lid by 1.
    for (const auto& [gap, lift] : {std::pair(0.5f, 1.0f), {9.0f, 4.0f}, {-1.0f, 0.0f}}) {
        animator->SetFloat("Gap", gap);
        RunFrames();
        EXPECT_NEAR(LidLift(), lift, 1e-4f) << gap;
    }
}

TEST_F(AnimatorTest, RootMotionAddsUpOverLoopsUntilSwitchedOff)
{
    const Ref<Transform> chest = Find<Transform>("Chest");
    animator->Play("Roll");
    // Three frames at this speed make exactly two loops, with loop ends falling inside frames. The
    // first loop goes 2 along z and turns 90 degrees; the second goes 2 along the new heading, x,
    // and ends at (2, 0, 2) facing 180.
    animator->SetSpeed(200.0f / 3);
    RunFrames(3);
    EXPECT_LT(Distance(chest->Position(), Vec3(2, 0, 2)), 1e-3f);
    EXPECT_NEAR(chest->Euler().y, 180, 0.01f);

    animator->SetRootMotion(false);
    RunFrames();
    EXPECT_NEAR(chest->Euler().y, 180, 0.01f);
}

TEST_F(AnimatorTest, RebindingFindsNewBonesAndKeepsTheRestOfOldOnes)
{
    animator->Play("Ajar");
    RunFrames();
    // The lid is raised at this moment. Taking its present place as the rest would lift it to 8 on
    // the next frame.
    animator->Rebind();
    RunFrames();
    EXPECT_NEAR(LidLift(), 4, 1e-4f);

    Destroy(Find("Parts"));
    Instantiate(Content::Load<Object>("chest_parts"), {.parent = Find<Transform>("Chest")});
    RunFrames(2);
    // The new lid stays untouched, since the animator is still bound to the destroyed bones until
    // Rebind.
    EXPECT_EQ(LidLift(), 0);
    animator->Rebind();
    RunFrames();
    EXPECT_NEAR(LidLift(), 4, 1e-4f);
}

TEST_F(AnimatorTest, DisablingKeepsItsPlaceAndDeactivatingStartsItOver)
{
    animator->SetTrigger("Open");
    RunFrames(30);
    animator->SetEnabled(false);
    RunFrames(30);
    animator->SetEnabled(true);
    RunFrames(30);
    // 30 frames before and 30 after the pause count, those while disabled do not.
    EXPECT_NEAR(LidLift(), 0.6f, 1e-3f);

    Find("Holder")->SetActive(false);
    // Set while inactive, the trigger must survive until the chest wakes. The lift of 0.1 then
    // shows a fresh start; going on from before would give 0.7.
    animator->SetTrigger("Open");
    Find("Holder")->SetActive(true);
    RunFrames(10);
    EXPECT_NEAR(LidLift(), 0.1f, 1e-3f);
}

TEST_F(AnimatorTest, BadNamesAreContentErrorsAtTheirLines)
{
    AddFile("bad_clips", R"(
        class: ClipSet
        skeleton: chest_parts
        poses: {round: {pose: round}}
        clips:
          wave: {length: 1, pose: round, keys: [{at: 0, Lidd: [1, 0, 0]}]})");
    AddFile("bad_graph", R"(
        class: AnimatorGraph
        clips: bad_clips
        parameters: {Go: Trigger}
        base:
          start: Wave
          states: {Wave: waive}
          transitions: [{to: Gone, when: Go > 1}])");
    LoadObjects("Broken: {components: {Animator: {graph: bad_graph}}}");
    EXPECT_THAT(TakeContentErrors(), UnorderedElementsAre(AllOf(HasSubstr("bad_clips.yaml:3"), HasSubstr("circle")),
                                                          AllOf(HasSubstr("bad_clips.yaml:5"), HasSubstr("Lidd")),
                                                          AllOf(HasSubstr("bad_graph.yaml:6"), HasSubstr("waive")),
                                                          HasSubstr("Gone"), HasSubstr("Go > 1")));

    LoadObjects("Deaf: {components: {Animator: {graph: chest_graph}}, children: {Lid: {}}}");
    // Hear is called by several events but reported once.
    EXPECT_THAT(TakeContentErrors(), UnorderedElementsAre(HasSubstr("Lock"), HasSubstr("Hear"), HasSubstr("Trip")));
}

}  // namespace
}  // namespace nightjar
