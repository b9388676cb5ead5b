/*
 * Pins down the order in which components wake, are enabled, start, run, are disabled and are
 * destroyed, across loads, copies, deactivation and faults. StepProbe writes its steps into the
 * global journal; a test asks for something, runs a frame and compares the text. To act in the
 * middle of a frame, a test stores a function in `reactions` under the entry that is to set it
 * off. Both globals outlast a test, so the fixture's destructor empties them.
 */
#include "engine/text/strings.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> journal;
std::map<std::string, std::function<void()>> reactions;

/// Writes each of its steps into the journal, as "Name.step" (the name followed by its tag), and runs the reaction
/// of that name.
class StepProbe : public Component {
public:
    static void Describe(Type<StepProbe>& type) { type.Field("tag", &StepProbe::tag); }

    std::string Label() const { return GetObject().Name() + tag; }

private:
    void Note(std::string_view step)
    {
        const std::string entry = Label() + '.' + std::string(step);
        journal.push_back(entry);
        // Taking the reaction out of the map before the call makes it run once, so one on
        // "A.frame" acts in a single frame. It also keeps the function alive while it runs,
        // whatever happens to the map meanwhile.
        if (const auto reaction = reactions.extract(entry)) {
            reaction.mapped()();
        }
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::string tag;  // tells apart two probes on one object
};

class StepCounter : public Component {
public:
    int steps = 0;
    float stepped = 0;

private:
    // Time::Delta() is the length of the physics step in here, not of the frame: 10 seconds over
    // 500 steps make 0.02 in the test below.
    void OnPhysicsStep() override
    {
        ++steps;
        stepped += Time::Delta();
    }
};

NIGHTJAR_CLASS(StepProbe);
NIGHTJAR_CLASS(StepCounter);

class LifecycleTest : public EngineTest {
protected:
    LifecycleTest()
    {
        AddFile("test/probe", "components: {StepProbe: }");
        AddFile("test/level", "objects: {A: {use: test/probe, children: {B: {use: test/probe}}}}");
        AddFile("test/core", "objects: {Core: {use: test/probe}}");
        AddFile("test/next", "objects: {Next: {use: test/probe}}");
    }

    ~LifecycleTest() override
    {
        // The order matters: reactions may refer to locals of a test that has returned, so they go
        // before the engine's end can set them off. The probes may still write while the engine
        // goes, so the journal is emptied last.
        reactions.clear();
        engine.reset();
        journal.clear();
    }

    static std::string TakeJournal() { return Join(std::exchange(journal, {}), " "); }

    std::string Frame()
    {
        RunFrames();
        return TakeJournal();
    }

    // Leaves the journal empty, with A and B already started, so that a test sees just what it
    // causes itself.
    void LoadLevel()
    {
        Scenes::Load("test/level");
        Frame();
    }

    void BringTheCoreWithEveryLevel()
    {
        // Although this load is asked for while the level is coming in, Core arrives in that same
        // frame. Being additive, it doesn't change the active scene, and so "changed" isn't
        // written twice.
        Scenes::EventActiveChanged().Add(this, [] {
            journal.emplace_back("changed");
            Scenes::Load("test/core", LoadMode::Additive);
        });
        Scenes::EventLoaded().Add(this, [](Ref<Scene> scene, LoadMode) { journal.push_back("loaded:" + scene->Id()); });
    }
};

TEST_F(LifecycleTest, ALevelAndItsCoreSceneComeAndGoAsOneUnit)
{
    BringTheCoreWithEveryLevel();
    const std::string arrival = "changed A.wake A.enable B.wake B.enable Core.wake Core.enable "
                                "loaded:test/level loaded:test/core A.start B.start Core.start "
                                "A.frame B.frame Core.frame";
    Scenes::Load("test/level");
    // Load merely asks; the scene comes with the next frame.
    EXPECT_EQ(TakeJournal(), "");
    EXPECT_EQ(Frame(), arrival);

    const Ref<Scene> before = Scenes::Active();
    Scenes::Load("test/level");
    // The whole group is disabled before the first of it is destroyed, and that before the new
    // level wakes. The reference to the old scene ends even though the new one has the same id.
    EXPECT_EQ(Frame(), "A.disable B.disable Core.disable A.destroy B.destroy Core.destroy " + arrival);
    EXPECT_FALSE(before);
}

TEST_F(LifecycleTest, ContentOrderIsTheOrderOfEveryStepAndEverySearch)
{
    // The second probe on P is told apart by its tag. The order takes an object's components, then
    // its children, then the next object, hence P, P+, Q, R, S.
    AddFile("test/rows", R"(
        objects:
          P:
            components: {StepProbe: , StepProbe.second: {tag: "+"}}
            children: {Q: {use: test/probe}, R: {use: test/probe}}
          S: {use: test/probe})");
    BringTheCoreWithEveryLevel();
    Scenes::Load("test/rows");
    EXPECT_EQ(Frame(), "changed P.wake P.enable P+.wake P+.enable Q.wake Q.enable R.wake R.enable S.wake S.enable "
                       "Core.wake Core.enable loaded:test/rows loaded:test/core "
                       "P.start P+.start Q.start R.start S.start Core.start "
                       "P.frame P+.frame Q.frame R.frame S.frame Core.frame");

    std::vector<std::string> found;
    for (const Ref<StepProbe>& probe : Scenes::FindAll<StepProbe>()) {
        found.push_back(probe->Label());
    }
    EXPECT_THAT(found, ElementsAre("P", "P+", "Q", "R", "S", "Core"));

    Scenes::Load("test/next");
    EXPECT_THAT(Frame(), testing::StartsWith("P.disable P+.disable Q.disable R.disable S.disable Core.disable "
                                             "P.destroy P+.destroy Q.destroy R.destroy S.destroy Core.destroy "
                                             "changed Next.wake"));
}

TEST_F(LifecycleTest, ALoadAskedForInsideAWakeWaitsForTheNextFrame)
{
    BringTheCoreWithEveryLevel();
    reactions["A.wake"] = [] { Scenes::Load("test/next"); };
    Scenes::Load("test/level");

    EXPECT_THAT(Frame(), testing::EndsWith("A.start B.start Core.start A.frame B.frame Core.frame"));
    EXPECT_THAT(Frame(), testing::EndsWith("Next.start Core.start Next.frame Core.frame"));
    // Next and the Core that came with it are left; A, B and the first Core went with their level.
    EXPECT_EQ(Scenes::FindAll<StepProbe>().Count(), 2);
}

TEST_F(LifecycleTest, SurvivorsAndTheTimeScaleOutliveALoadAndAnAdditiveSceneCanLeaveAlone)
{
    LoadLevel();
    Find("A")->SurviveLoads();
    Time::SetScale(0);
    Scenes::Load("test/next");
    const Ref<Scene> core = Scenes::Load("test/core", LoadMode::Additive);
    EXPECT_THAT(Frame(), testing::EndsWith("A.frame B.frame Next.frame Core.frame"));
    EXPECT_EQ(Time::Delta(), 0);
    // Next alone is in the active scene: the survivors A and B and the additive Core lie outside
    // it, though they run frames.
    EXPECT_EQ(Scenes::FindAllInActive<StepProbe>().Count(), 1);

    // The active scene can't be unloaded this way. An accepted unload waits for the next frame and
    // calls back after the last destroy, before that frame's OnFrame calls.
    EXPECT_FALSE(Scenes::Unload(Scenes::Active()));
    EXPECT_TRUE(Scenes::Unload(core, [] { journal.emplace_back("done"); }));
    EXPECT_EQ(Frame(), "Core.disable Core.destroy done A.frame B.frame Next.frame");
}

TEST_F(LifecycleTest, DisablingBeforeTheStartsPutsTheStartOffButAnEarlierStartCannot)
{
    reactions["A.wake"] = [] { Find<StepProbe>("B")->SetEnabled(false); };
    reactions["A.start"] = [] { Find<StepProbe>("Core")->SetEnabled(false); };
    Scenes::Load("test/level");
    Scenes::Load("test/core", LoadMode::Additive);
    // B is woken although it is disabled, but it gets neither enable nor start. Core's start was
    // already due when A's start disabled it, so it still comes, and just its frame is left out.
    EXPECT_EQ(Frame(), "A.wake A.enable B.wake Core.wake Core.enable A.start Core.disable Core.start A.frame");

    Find<StepProbe>("Core")->SetEnabled(true);
    Find<StepProbe>("B")->SetEnabled(true);
    // The enables happen inside the two calls above, hence Core before B. Core isn't started a
    // second time.
    EXPECT_EQ(Frame(), "Core.enable B.enable B.start A.frame B.frame Core.frame");
}

TEST_F(LifecycleTest, AnObjectThatDeactivatesItselfWhileWakingLeavesItsChildrenAsleep)
{
    reactions["A.wake"] = [] { Find("A")->SetActive(false); };
    Scenes::Load("test/level");
    EXPECT_EQ(Frame(), "A.wake");

    Find("A")->SetActive(true);
    // Activation takes effect inside the call. A has had its wake and goes straight to enable,
    // whereas B wakes for the first time.
    EXPECT_EQ(TakeJournal(), "A.enable B.wake B.enable");
    EXPECT_EQ(Frame(), "A.start B.start A.frame B.frame");
}

TEST_F(LifecycleTest, ACopyWakesInsideTheCallAlreadyInItsPlaceAndStartsBeforeItsFirstFrame)
{
    LoadLevel();
    Vec3 wokeAt;
    reactions["probe.wake"] = [&] { wokeAt = Find<Transform>("probe")->Position(); };
    reactions["A.frame"] = [] { Instantiate(Content::Load<StepProbe>("test/probe"), {.position = Vec3(1, 2, 3)}); };

    // The wake and enable fall between A's and B's frames because they run within Instantiate. The
    // start follows later in this frame, and the first OnFrame comes in the next one.
    EXPECT_EQ(Frame(), "A.frame probe.wake probe.enable B.frame probe.start");
    EXPECT_EQ(wokeAt, Vec3(1, 2, 3));
    EXPECT_EQ(Frame(), "A.frame B.frame probe.frame");
}

TEST_F(LifecycleTest, TheDestroyedAnswerUntilTheFramesEndButGetNoMoreSteps)
{
    LoadLevel();
    const Ref<StepProbe> child = Find<StepProbe>("B");
    // A plain pointer, since the reference reads as empty once the probe is destroyed, while the
    // object behind it can still be asked.
    const StepProbe* remains = child.Get();
    child->GetTransform().SetPosition({4, 0, 0});
    reactions["A.frame"] = [&] {
        Destroy(Find("A"));
        // Condemning A again, and B both through its parent and by itself, must not repeat a step:
        // the journal holds one disable and one destroy for each.
        Destroy(Find("A"));
        Destroy(child);
    };
    reactions["B.destroy"] = [] { EXPECT_TRUE(Find("A")); };

    EXPECT_EQ(Frame(), "A.frame A.disable B.disable A.destroy B.destroy");
    EXPECT_FALSE(child);
    EXPECT_FALSE(Find("A"));
    EXPECT_EQ(remains->GetTransform().Position().x, 4) << "a late timer may still ask";
    remains->GetObject().SetActive(false);
    remains->GetObject().SetActive(true);
    EXPECT_EQ(Frame(), "");
}

TEST_F(LifecycleTest, AChildTakenOutOfACondemnedObjectLivesOn)
{
    LoadLevel();
    Destroy(Find("A"));
    Find<Transform>("B")->SetParent(nullptr);
    // A loses its frame at once, but its disable and destroy wait until the frames have run. What
    // hangs below it counts at that point, so B escapes by moving out before then.
    EXPECT_EQ(Frame(), "B.frame A.disable A.destroy");
}

TEST_F(LifecycleTest, ADelayedDestructionCountsScaledTime)
{
    LoadLevel();
    Time::SetScale(0.5f);
    // At half speed 0.1 scaled seconds are 0.2 real ones, which the checks at 0.19 and 0.21
    // enclose. The probe alone is destroyed, and its object stays.
    Destroy(Find<StepProbe>("B"), 0.1f);
    RunFor(0.19f);
    EXPECT_TRUE(Find<StepProbe>("B"));
    RunFor(0.02f);
    EXPECT_FALSE(Find<StepProbe>("B"));
    EXPECT_TRUE(Find("B"));
}

TEST_F(LifecycleTest, AFaultAbandonsOnlyItsOwnCallback)
{
    // Six different steps are made to fail, by a null reference here and by an index into an empty
    // list below. The journal must read as if nothing had failed.
    for (const char* step : {"A.wake", "B.enable", "A.start", "A.disable", "B.destroy"}) {
        reactions[step] = [] { Ref<Object>()->SetActive(false); };
    }
    reactions["B.frame"] = [] { List<int>()[2]; };
    Scenes::Load("test/level");

    EXPECT_EQ(Frame(), "A.wake A.enable B.wake B.enable A.start B.start A.frame B.frame");
    // B still gets its frame after the fault in the last one; the reaction is spent, so it passes
    // this time.
    EXPECT_EQ(Frame(), "A.frame B.frame");
    Scenes::Load("test/next");
    EXPECT_EQ(Frame(), "A.disable B.disable A.destroy B.destroy Next.wake Next.enable Next.start Next.frame");
    EXPECT_THAT(TakeFaults(),
                ElementsAre(HasSubstr("OnWake of A:StepProbe"), HasSubstr("OnEnable of A/B:StepProbe"),
                            HasSubstr("OnStart of A:StepProbe"), HasSubstr("OnFrame of A/B:StepProbe"),
                            HasSubstr("OnDisable of A:StepProbe"), HasSubstr("OnDestroy of A/B:StepProbe")));
}

TEST_F(LifecycleTest, PhysicsStepsFollowScaledTimeAndCatchUpOnlySoFar)
{
    const Ref<StepCounter> counter = Object::Create("Counter")->Add<StepCounter>();
    Time::SetScale(10);
    // One second at ten times the speed is 10 scaled seconds, or 500 steps of 0.02.
    RunFor(1);
    EXPECT_EQ(counter->steps, 500);
    EXPECT_NEAR(counter->stepped, 10, 1e-3);

    Time::SetScale(1);
    // 60 seconds would be worth 3000 steps, but a single frame makes up for no more than 5 here,
    // or 0.1 seconds.
    engine->Frame(60);
    EXPECT_EQ(counter->steps, 505);

    // StepCounter overrides OnPhysicsStep and neither of the frame callbacks, and its class
    // records just that.
    const Class::Steps steps = ClassOf<StepCounter>().steps;
    EXPECT_TRUE(steps.physics && !steps.frame && !steps.afterFrame);
}

}  // namespace
}  // namespace nightjar
