/*
 * Tests the parts of the interface that stand between a level and its surroundings: the advert
 * slot, the debug tools, the timer rings and the signs that face the camera. Each test enters a
 * real level and lets two frames pass before it looks for anything. Calls to the outside are
 * recorded and compared as text.
 */
#include "engine/render/camera.h"
#include "levels/camera/camera_controller2.h"
#include "levels/progression/level_manager.h"
#include "playtest/level_entry.h"
#include "ui/canvas_test.h"
#include "ui/hud/ui_timer_manager.h"
#include "ui/shell/ui_connector.h"
#include "ui/widgets/always_perpendicular.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A level with the whole core scene beside it.
class ShellTest : public CanvasTest {
protected:
    // Loading a level under a project without debug rights turns the log off for the whole
    // process, so it is turned on again for the tests that follow.
    ~ShellTest() override { Log::SetEnabled(true); }

    void LoadLevel()
    {
        playtest::EnterLevel("levels/hero_yard");
        RunFrames(2);
    }

    // Entering a level may record other calls as well, so only those that name the slot are kept.
    std::vector<std::string> SlotCalls()
    {
        std::vector<std::string> calls = Calls();
        std::erase_if(calls, [](const std::string& call) { return call.find("mini_video") == std::string::npos; });
        return calls;
    }
};

TEST_F(ShellTest, TheAdvertSlotFollowsEveryCallExceptInTheVeryFirstLevel)
{
    LoadLevel();
    UIConnector& connector = *UIConnector::Instance();
    // The flag is static and could still hold a value from an earlier test.
    UIConnector::isPushItemOpen = false;
    connector.PushVisible(true);
    EXPECT_FALSE(UIConnector::isPushItemOpen);

    // Moves on from the very first level, where the call above had no effect.
    LevelManager::Instance()->currentLevelNumber = 1;
    for (const bool visible : {true, true, false}) {
        connector.PushVisible(visible);
        EXPECT_EQ(UIConnector::isPushItemOpen, visible);
    }
    // Showing the slot twice opens it twice, so a repeated call is passed on and not swallowed.
    EXPECT_THAT(SlotCalls(), ElementsAre(HasSubstr("OpenNativeAd"), HasSubstr("OpenNativeAd"), HasSubstr("CloseAd")));
}

TEST_F(ShellTest, OnlyTheDevelopersProjectGetsTheDebugButtonAndTheLog)
{
    // The second id differs from the first only by a leading zero. As numbers they would be equal,
    // so ids have to be compared as text.
    for (const auto& [project, unlocked] : {std::pair("740196", true), {"0740196", false}, {"100001", false}}) {
        Answers().projectId = project;
        LoadLevel();
        bool logged = false;
        const Subscription listening = Log::EventWritten().Add(this, [&] { logged = true; });
        Log::Info("hello");
        // The listener refers to a variable of this round and must be gone before the round ends.
        Log::EventWritten().Remove(listening);
        EXPECT_EQ(logged, unlocked) << project;
        EXPECT_EQ(Find("DebugButton")->IsActive(), unlocked) << project;
    }
}

TEST_F(ShellTest, ARingFollowsItsObjectEmptiesBlinksAndGoesWithItsTimer)
{
    LoadLevel();
    Transform& bomb = Object::Create("Bomb")->GetTransform();
    const TimerHandle timer = SingletonTimer::AddTimer(5, [] {});
    const Ref<UITimer> ring = UITimerManager::AddTimer(bomb, kUp, timer);
    ring->SetupVisual(true, false, true, Color::Red);
    const Image& fill = *ring->GetTransform().Child(0).Get<Image>();

    bomb.SetPosition({2, 0, 3});
    RunFor(3);
    // The object stands at (2, 0, 3) and the ring was given an offset of one up, hence the 1 in
    // the middle.
    const Vec2 expected = CameraController2::Instance()->cameraObj->WorldToScreen({2, 1, 3});
    EXPECT_LT(Distance(Vec2(ring->GetTransform().Position()), expected), 1);

    struct Moment {
        float gone;
        bool shown;
        float alpha;
    };
    for (const Moment& moment : {Moment{3.3f, true, 1}, {3.6f, false, 1}, {3.85f, true, 1}, {4.85f, true, 0.5f}}) {
        // Sets the elapsed time directly. At 3.3 of 5 s the fill is 0.34, and the tolerance of
        // 0.01, or 0.05 s, leaves room for the frame that follows.
        timer->timer = moment.gone;
        RunFrames();
        EXPECT_NEAR(fill.FillAmount(), 1 - moment.gone / 5, 0.01f);
        EXPECT_EQ(fill.IsEnabled(), moment.shown) << moment.gone;
        EXPECT_EQ(fill.Alpha(), moment.alpha) << moment.gone;
    }
    // This carries the timer from 4.85 s past its end at 5 s. The reference turns false because
    // the ring is destroyed with it.
    RunFor(0.2f);
    EXPECT_FALSE(ring);
}

TEST_F(ShellTest, ASignFacesTheCameraAndKeepsItsSideOfATurningParent)
{
    LoadLevel();
    Transform& owner = Object::Create("Owner")->GetTransform();
    Transform& sign = Object::Create("Sign", owner)->GetTransform();
    sign.SetLocalPosition({1, 2, 0});
    sign.GetObject().Add<AlwaysPerpendicular>();
    owner.SetLocalScale(2);
    owner.SetEuler({0, 90, 0});
    RunFrames(2);
    // The parent's scale of 2 turns (1, 2, 0) into (2, 4, 0). Its quarter turn would have moved
    // the 2 from x to z, so the sign follows scale but not rotation.
    EXPECT_LT(Distance(sign.Position(), Vec3(2, 4, 0)), 0.001f);
    EXPECT_LT(Distance(sign.Forward(), CameraController2::Instance()->armTransform->Forward()), 0.001f);
}

}  // namespace
}  // namespace nightjar
