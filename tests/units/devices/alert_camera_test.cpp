/*
 * Puts the hero into or out of a camera's moving spot of light and checks whom the camera rouses.
 * The neighbour's hearing shows whether someone was sent to look, and the distant guard's whether
 * the alarm went off. Watch must come first, as it enters the level and fills the references that
 * the tests use. Placing the hero is immediate, but the camera notices him only as frames run, and
 * the spot may have moved on by the next placement.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "meta/items/player_inventory.h"
#include "player/input/game_input_provider.h"
#include "player/perks/stealth_perk.h"
#include "units/devices/alert_camera.h"
#include "units/devices/device_test.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {
namespace {

class AlertCameraTest : public DeviceTest {
protected:
    void Watch(std::string_view level = "levels/watched_hall")
    {
        Play(level);
        camera = Scenes::Find<AlertCamera>();
        neighbour = Find<EnemyFSM>("Neighbour");
        distant = Find<EnemyFSM>("Distant");
    }

    // The spot's height is dropped so that he stands on the floor.
    void HeroInSpot() const { Hero().SetPosition(WithY(camera->Spot()->GetTransform().Position(), 0)); }

    Ref<AlertCamera> camera;
    Ref<EnemyFSM> neighbour;
    Ref<EnemyFSM> distant;
};

TEST_F(AlertCameraTest, TheTimerSinksTwiceAsFastOutsideTheSpot)
{
    // The alarm needs about one second in the spot. 0.6 s inside less twice 0.2 s outside leaves
    // 0.2, and 0.75 more makes 0.95, just short; the next 0.1 s brings 1.05. Sinking at the plain
    // rate, the timer would have reached 1.15 before the first checks.
    Watch();
    HeroInSpot();
    RunFor(0.6f);
    Hero().SetPosition({2, 0, -9});
    RunFor(0.2f);
    HeroInSpot();
    RunFor(0.75f);
    // Finished hearing means here that he has not been sent anywhere yet.
    EXPECT_TRUE(neighbour->GetHearing()->isFinished());
    EXPECT_FALSE(distant->GetHearing()->IsAlerted());
    RunFor(0.1f);
    EXPECT_FALSE(neighbour->GetHearing()->isFinished());
    EXPECT_FALSE(neighbour->GetHearing()->IsAlerted()) << "he is sent to look, not alarmed";
    EXPECT_TRUE(distant->GetHearing()->IsAlerted());
    EXPECT_EQ(camera->Spot()->GetColor(), Color::FromBytes(0xff, 0x2a, 0x38, 0xe0));
}

TEST_F(AlertCameraTest, AHeroHiddenByStealthIsNotThereUntilHeShowsHimself)
{
    Watch();
    PlayerInventory::Instance()->TakeItem(Content::Load<PlayerItem>("items/perks/stealth"), true);
    RunFrames(2);
    GameInputProvider::Instance()->EventInputMoveEnd.Raise();
    ASSERT_TRUE(StealthPerk::HidesThePlayer());
    // This sets his position without raising a move event, so he stays hidden while he stands in
    // the light.
    HeroInSpot();
    RunFor(3);
    EXPECT_TRUE(neighbour->GetHearing()->isFinished()) << "nobody is sent to look";
    EXPECT_FALSE(distant->GetHearing()->IsAlerted());

    GameInputProvider::Instance()->EventInputMoveBegin.Raise();
    // The spot had no one to hold it for three seconds, so he is placed in it afresh.
    HeroInSpot();
    RunFor(1.1f);
    EXPECT_TRUE(distant->GetHearing()->IsAlerted()) << "showing himself in the spot counts as stepping into it";
}

TEST_F(AlertCameraTest, TheSpotHoldsStillOnTheHeroAndTheLensStopsBlinking)
{
    Watch();
    const Ref<MeshRenderer> lens = Find<MeshRenderer>("Lookout/Body/Lens");
    const Ref<Material> lit = lens->GetMaterial();
    // The blink may be at any point when the test starts. Waiting for the lens to go dark first
    // means that the next two waits measure a whole dark span, 0.21 s, and a whole lit one, 3 s.
    RunUntil([&] { return lens->GetMaterial() != lit; });
    const float dark = RunUntil([&] { return lens->GetMaterial() == lit; });
    EXPECT_NEAR(dark, 0.21f, 0.02f);
    EXPECT_NEAR(RunUntil([&] { return lens->GetMaterial() != lit; }), 3, 0.02f);

    HeroInSpot();
    RunFrames();
    const Vec3 held = camera->Spot()->GetTransform().Position();
    RunFor(4);
    EXPECT_EQ(camera->Spot()->GetTransform().Position(), held);
    EXPECT_EQ(lens->GetMaterial(), lit);
}

TEST_F(AlertCameraTest, ARouteIsWalkedThereAndBackOrRoundAndRound)
{
    // Three points round the hall, and where the spot has been.
    for (const auto& [kind, visits] : {std::pair{"route_camera", std::vector{0, 1, 2, 1, 0, 1, 2}},
                                       std::pair{"round_camera", std::vector{0, 1, 2, 0, 1, 2, 0}}}) {
        SCOPED_TRACE(kind);
        const std::string hall = *Content::ReadText("levels/watched_hall.yaml");
        const std::string level = fmt::format("levels/{}_hall", kind);
        // The hall is cut off at its list of placed things and given a new one holding only this
        // camera, so the guards are absent and their references go unused here.
        AddFile(
            level,
            fmt::format("{}place: [{{use: devices/{}, at: [10, 4.3], face: South, route: [[7, 7], [5, 8.5], [3, 7]]}}]",
                        hall.substr(0, hall.find("place:")), kind));
        Watch(level);
        const Transform& route = *camera->GetTransform().Find("Route");
        std::vector<int> seen;
        RunUntil([&] {
            for (int point = 0; point < route.ChildCount(); ++point) {
                const bool there =
                    Distance(camera->Spot()->GetTransform().Position(), route.Child(point).Position()) < 0.3f;
                // The spot stays within 0.3 m of a point for several frames, so a point is noted
                // only when it differs from the last one noted. Coming back to it after another
                // counts again.
                if (there && (seen.empty() || seen.back() != point)) {
                    seen.push_back(point);
                }
            }
            return seen.size() >= visits.size();
        });
        EXPECT_EQ(seen, visits);
    }
}

TEST_F(AlertCameraTest, JammedItSeesNobodyAndAfterwardsGoesOnWhereItWas)
{
    Watch();
    camera->JamOff();
    EXPECT_FALSE(camera->Spot()->IsEnabled());
    // Taken after the jam and compared two seconds later, this shows that the spot stays put even
    // with the hero standing in it.
    const Vec3 frozen = camera->Spot()->GetTransform().Position();
    HeroInSpot();
    RunFor(2);
    EXPECT_TRUE(neighbour->GetHearing()->isFinished());
    EXPECT_FALSE(distant->GetHearing()->IsAlerted());
    EXPECT_EQ(camera->Spot()->GetTransform().Position(), frozen);
    camera->JamOn();
    // The spot has not moved, so he is still in it, and 1.1 s are enough for the alarm.
    RunFor(1.1f);
    EXPECT_TRUE(distant->GetHearing()->IsAlerted());
}

}  // namespace
}  // namespace nightjar
