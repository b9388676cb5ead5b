#include "levels/flow/level_end_functions.h"
#include "units/enemies/guard_test.h"
#include "units/targeting/cone_targeting_fsm.h"
#include "units/targeting/projector_targeting_fsm.h"

namespace nightjar {
namespace {

using TargetingTest = GuardTest;

TEST_F(TargetingTest, AConeEndsAtItsRimItsSidesHighAboveAndAtWallsButNotAtGlass)
{
    Post("rifleman");
    auto& row = RowOf<ConeTargetingData>(*guard->targeting);
    row.VisionDistance = 8;
    row.VisionAng = 45;
    // The offset is added to his position at the moment of the call, so the later checks move
    // along with him.
    const auto sees = [&](Vec3 offset) {
        return guard->Get<ConeTargetingFSM>()->InShootRange(guard->Position() + offset);
    };

    EXPECT_TRUE(sees({0, 0, 7.9f}));
    EXPECT_FALSE(sees({0, 0, 8.1f}));
    // Half of the 45 degrees lies on each side: 21 is inside 22.5, and 23 is not.
    EXPECT_TRUE(sees(Towards(21, 4)));
    EXPECT_FALSE(sees(Towards(-23, 4)));
    EXPECT_TRUE(sees({0, 2, 3}));
    // Only 5 m away and well within the 8, so it is the height that rules this out.
    EXPECT_FALSE(sees({0, 4, 3}));

    guard->GetTransform().SetPosition({3, 0, -7});
    EXPECT_FALSE(sees({0, 0, 4}));
    guard->GetTransform().SetPosition({13, 0, -7});
    EXPECT_TRUE(sees({0, 0, 4}));
}

TEST_F(TargetingTest, AHostageGivesWayToTheHeroWhoIsLostWhenHeHides)
{
    Post("rifleman");
    const StandIn& hostage = Add(UnitRole::Hostage, {0, 0, 2});
    RunFrames(3);
    EXPECT_EQ(guard->targeting->GetTarget(), &hostage);

    StandIn& hero = Add(UnitRole::Player, {0, 0, 4});
    RunFrames();
    EXPECT_EQ(guard->targeting->GetTarget(), &hero);

    hero.role = UnitRole::None;
    // Holds at once, with no frame run: a target whose role no longer fits is not reported.
    EXPECT_FALSE(guard->targeting->HasTarget());
    RunFrames(4);
    EXPECT_EQ(guard->targeting->GetTarget(), &hostage);
}

TEST_F(TargetingTest, NobodyIsSeenBeforePlayOrAfterIt)
{
    // Loaded without BeginPlay, so the ten frames below pass before play has started.
    Load("{use: enemies/rifleman, at: [8, 10], face: North}");
    Add(UnitRole::Player, {0, 0, 3});
    RunFrames(10);
    EXPECT_FALSE(guard->targeting->HasTarget());

    BeginPlay();
    RunFrames(3);
    EXPECT_TRUE(guard->targeting->HasTarget());

    LevelEndFunctions::Instance()->EventGameplayFinished.Raise();
    RunFrames(10);
    EXPECT_FALSE(guard->targeting->HasTarget());
}

TEST_F(TargetingTest, AProjectorKeepsToWhoeverItHoldsUntilHeLeavesTheCircle)
{
    Post("rifleman");
    AddFile("lamp", "components: {ProjectorTargetingFSM: {targetsRole: [Player, Hostage], circleTransform: .}}");
    const Vec3 circle{0, 0, -3};
    const auto lamp = Instantiate(Content::Load<ProjectorTargetingFSM>("lamp"), {.position = kPost + circle});
    ProjectorTargetingData row;
    row.CircleRadius = 2;
    lamp->Setup(&row);

    StandIn& hostage = Add(UnitRole::Hostage, circle);
    RunFrames(2);
    StandIn& hero = Add(UnitRole::Player, circle + kRight);
    Add(UnitRole::Hostage, circle);
    RunFrames(2);
    // The hero has stepped in as well, but the target already held stays.
    EXPECT_EQ(lamp->GetTarget(), &hostage);

    // Now exactly CircleRadius from the centre, which counts as outside.
    hostage.position.x += 2;
    RunFrames(2);
    // The second hostage stands at the very centre, nearer than the hero, so role goes before
    // distance.
    EXPECT_EQ(lamp->GetTarget(), &hero);

    hero.role = UnitRole::None;
    RunFrames();
    // That hostage is still in the circle, yet one frame after the loss nobody has been chosen.
    EXPECT_FALSE(lamp->HasTarget());
}

}  // namespace
}  // namespace nightjar
