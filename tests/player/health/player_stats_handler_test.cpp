/*
 * Checks how a hit on the hero turns into lost health, death and revival. Hits enter through
 * GetHit, pass the armour, the reductions and the EventPreDamage listeners, and end in the health
 * that is also kept in Preferences. The tests on revival call SetWillRevive before he dies, and
 * then look at his body, the time scale, the camera and the list of units.
 */
#include "levels/camera/camera_controller2.h"
#include "levels/flow/level_end_functions.h"
#include "player/character/player_target_unit.h"
#include "player/hero_test.h"
#include "units/model/units_manager.h"

namespace nightjar {
namespace {

using PlayerStatsHandlerTest = HeroTest;

constexpr float kOverkill = 1000;

TEST_F(PlayerStatsHandlerTest, ArmourAndMercySoftenAHit)
{
    // Health and damage are shares of his full health.
    struct Case {
        const char* name;
        float health, armor;
        int cheated;
        float damage, healthAfter, armorAfter;
        int cheatedAfter;
    };
    // A hit of 0.8 that would leave 0.2 is cut to 0.6, and one of 1 that would leave nothing is
    // cut to 0.55. That reduction comes before the test for a lethal hit: 1.2 becomes 0.66, still
    // more than 0.5, and is halved to 0.33, which leaves 0.17. A hit of 2.4 becomes 1.32 and needs
    // quartering to reach the same 0.33. With G_Cheated already at 1 the 0.66 lands in full,
    // giving -0.16.
    const Case cases[] = {
        {"a plain hit", 1, 0, 0, 0.2f, 0.8f, 0, 0},
        {"a scrap of armour takes it all", 1, 0.5f, 0, 0.9f, 1, 0, 0},
        {"armour loses one point at most", 1, 3, 0, 0.9f, 1, 2, 0},
        {"ending below 30%", 1, 0, 0, 0.8f, 0.4f, 0, 0},
        {"ending below 15%", 1, 0, 0, 1, 0.45f, 0, 0},
        {"the first lethal hit is halved", 0.5f, 0, 0, 1.2f, 0.17f, 0, 1},
        {"or quartered", 0.5f, 0, 0, 2.4f, 0.17f, 0, 1},
        {"the second is not", 0.5f, 0, 1, 1.2f, -0.16f, 0, 1},
    };

    Arrive();
    const float full = Stats().HealthMax();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The values must be stored before Arrive, since he takes up his health and armour from
        // them when the level is entered.
        Preferences::SetFloat("G_Health", c.health * full);
        Preferences::SetFloat("G_Armor", c.armor);
        Preferences::SetInt("G_Cheated", c.cheated);
        Arrive();
        Hit(c.damage * full);
        EXPECT_NEAR(Stats().HealthPercentage(), c.healthAfter, 1e-4f);
        EXPECT_EQ(Stats().IsDead(), c.healthAfter <= 0);
        EXPECT_EQ(Preferences::GetFloat("G_Health"), Stats().Health());
        EXPECT_EQ(Preferences::GetFloat("G_Armor"), c.armorAfter);
        EXPECT_EQ(Preferences::GetInt("G_Cheated"), c.cheatedAfter);
    }
}

TEST_F(PlayerStatsHandlerTest, ListenersMaySoftenAHitAndHearOfAllButTheLast)
{
    Enter();
    std::vector<std::string> heard;
    // The listener gets the damage by reference: a projectile's is reduced to 0 and any other is
    // halved, so the 4 below costs 2.
    Stats().EventPreDamage.Add(
        this, [](HitType type, Ref<Component>, float& damage) { damage *= type == HitType::Projectile ? 0 : 0.5f; });
    Stats().EventDamage.Add(this,
                            [&](HitType, Ref<Component>, float damage) { heard.push_back(fmt::to_string(damage)); });
    Stats().EventDeath.Add(this, [&] { heard.emplace_back("death"); });

    Hit(4, HitType::Projectile);
    Hit(4);
    EXPECT_EQ(Stats().Health(), Stats().HealthMax() - 2);
    Hit(kOverkill);
    Hit(kOverkill);
    // The hit reduced to 0, the fatal one and the one after it are all missing here, and the death
    // itself is heard only once frames have run.
    EXPECT_THAT(heard, testing::ElementsAre("2"));
    RunFrames(2);
    EXPECT_THAT(heard, testing::ElementsAre("2", "death"));
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(PlayerStatsHandlerTest, AReviveUndoesEvenAnOverkill)
{
    Enter();
    const Transform& forearm = Find("Hero/Model/Hips/Spine/Chest/ArmL/ForearmL")->GetTransform();
    // The joint's local position is noted while he stands, to show later that the revive puts the
    // limb back where the fall had moved it.
    const Vec3 elbow = forearm.LocalPosition();
    const Transform& head = Find("Hero/Model/Hips/Spine/Chest/Head")->GetTransform();

    Stats().SetWillRevive(true);
    Hit(kOverkill);
    RunFor(4);
    EXPECT_THAT(head.Position().y, testing::AllOf(testing::Gt(0), testing::Lt(0.5f))) << "he lies on the floor";
    EXPECT_FALSE(UnitsManager::Instance()->Contains(GameConnector::PlayerUnit()));

    Stats().Revive();
    RunFor(0.5f);
    EXPECT_EQ(Stats().Health(), Stats().HealthMax());
    EXPECT_EQ(Preferences::GetFloat("G_Health"), Stats().HealthMax());
    EXPECT_EQ(Time::Scale(), 1.1f);
    EXPECT_TRUE(UnitsManager::Instance()->Contains(GameConnector::PlayerUnit()));
    EXPECT_LT(Distance(head.Position(), HeroPosition() + kUp * 1.15f), 0.2f);
    EXPECT_LT(Distance(forearm.LocalPosition(), elbow), 1e-4f);
}

TEST_F(PlayerStatsHandlerTest, AFallLeavesTheCameraBehindUntilHeIsRevived)
{
    Enter();
    Stats().SetWillRevive(true);
    Hero().GetTransform().SetPosition({-20, 0, 0});
    RunFor(3);
    EXPECT_TRUE(Stats().IsDead());
    EXPECT_FALSE(CameraController2::Instance()->IsEnabled());

    // He is put back on the floor first, so that he has ground under him when he revives.
    Hero().GetTransform().SetPosition(kOpenFloor);
    Stats().Revive();
    RunFor(1);
    EXPECT_FALSE(Stats().IsDead());
    EXPECT_TRUE(CameraController2::Instance()->IsEnabled());
}

TEST_F(PlayerStatsHandlerTest, NothingHurtsHimOnceTheLevelIsWon)
{
    Enter();
    LevelEndFunctions::Instance()->EventGameplayFinished.Raise();
    Hit(kOverkill);
    Stats().GetHitIndirect(kOverkill);
    EXPECT_EQ(Stats().Health(), Stats().HealthMax());
}

}  // namespace
}  // namespace nightjar
