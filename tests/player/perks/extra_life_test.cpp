/*
 * Buys the extra-life perk in a running level, kills the hero and checks where, when and how often
 * he rises. A listener on the level's failure event counts lost runs, so a death that the perk
 * absorbs leaves the count at zero. Purchases are followed by two frames before the perk's
 * readiness is read.
 */
#include "engine/scene/time.h"
#include "levels/flow/level_flow_controller.h"
#include "meta/items/player_inventory.h"
#include "player/hero_test.h"
#include "player/perks/extra_life_perk.h"

namespace nightjar {
namespace {

class ExtraLifeTest : public HeroTest {
protected:
    void SetUp() override
    {
        Enter();
        Flow().EventLevelFailed.Add(this, [this](bool /*died*/) { ++failures; });
    }

    static void Buy()
    {
        PlayerInventory::Instance()->TakeItem(Content::Load<PlayerItem>("items/perks/extra_life"), true);
    }
    static LevelFlowController& Flow() { return *Scenes::Find<LevelFlowController>(); }

    void Fall()
    {
        Stats().Death(kBack, false);
        RunFrames(2);
    }

    int failures = 0;
};

TEST_F(ExtraLifeTest, HeRisesOnceWhereThePerkFoundHimFullyHealedAndTheSecondDeathFails)
{
    Hero().GetTransform().SetPosition({4, 0.3f, -6});
    Buy();
    RunFrames(2);
    ASSERT_TRUE(Stats().WillRevive());
    // Moved after the perk has noted its place, so the last position check can tell that spot from
    // the place of death. The lost health point likewise makes full health afterwards prove
    // healing.
    Hero().GetTransform().SetPosition(kOpenFloor);
    Stats().GetHitIndirect(1);

    Fall();
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(Stats().WillRevive());
    EXPECT_EQ(Preferences::GetInt("G_Revived"), 1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.5f);
    PlayFor(1.5f);
    EXPECT_TRUE(Stats().IsDead());

    // The cap of 30 frames makes a hero who stays down fail the test instead of hanging it.
    for (int frame = 0; frame < 30 && Stats().IsDead(); ++frame) {
        RunFrames();
    }
    EXPECT_FALSE(Stats().IsDead());
    EXPECT_FLOAT_EQ(Stats().Health(), Stats().HealthMax());
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
    EXPECT_NEAR(Length(HeroPosition() - Vec3{4, 0, -6}), 0, 0.1f);

    Fall();
    EXPECT_EQ(failures, 1);
}

TEST_F(ExtraLifeTest, ASpentLifeStaysSpentInLaterLevelsUntilAnotherIsBought)
{
    Buy();
    RunFrames(2);
    Fall();
    PlayFor(2);

    Enter();
    // Owning the perk and having a life left are separate things: the instance is there, yet it
    // will not revive him. Buying again also removes the stored mark of the spent life.
    EXPECT_TRUE(PlayerInventory::Instance()->GetPerkInstance<ExtraLifePerk>());
    EXPECT_FALSE(Stats().WillRevive());

    Buy();
    RunFrames(2);
    EXPECT_TRUE(Stats().WillRevive());
    EXPECT_FALSE(Preferences::Has("G_Revived"));
}

}  // namespace
}  // namespace nightjar
