#include "levels/set_pieces/key_on_character.h"
#include "meta/economy/money_adder.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "player/perks/simple_perks.h"
#include "support/run_test.h"
#include "units/body/enemy_ragdoll.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/perception/noise_silencer.h"

namespace nightjar {
namespace {

class PerksTest : public RunTest {
protected:
    static PlayerStatsHandler& Stats() { return *GameConnector::PlayerStats(); }
};

TEST_F(PerksTest, APerkActsOnceALevelThoughItWasJustBoughtOrSitsInTwoSlots)
{
    EnterLevel();
    const float speed = GameConnector::Player()->BaseForwardSpeed();
    Buy("perks/speed_up");
    Inventory().TakeItem(Item("perks/speed_up"), false);
    StartPlay();
    EXPECT_FLOAT_EQ(GameConnector::Player()->BaseForwardSpeed(), speed * 1.25f);

    EnterLevel();
    EXPECT_FALSE(Inventory().GetPerkInstance<SpeedUpPerk>());
    StartPlay();
    EXPECT_FLOAT_EQ(GameConnector::Player()->BaseForwardSpeed(), speed * 1.25f);
    EXPECT_EQ(Inventory().GetPerkInstance<SpeedUpPerk>()->GetPerkValue(), "25");
}

TEST_F(PerksTest, CarriedPerksTakeEffectWhenPlayStartsAndEndWithTheRun)
{
    Preferences::SetFloat("G_Health", 2);
    EnterLevel();
    for (const std::string perk :
         {"additional_money", "extra_health", "extra_armor", "full_armor", "silence", "hack", "hide_bodies"}) {
        Inventory().TakeItem(Item("perks/" + perk), false);
    }
    StartPlay();
    RunFor(0.3f);
    EXPECT_THAT(MoneyAdder::Instance()->GetMoneyIncreased(5), testing::AnyOf(6, 7));
    EXPECT_FLOAT_EQ(Stats().Health(), 3);
    EXPECT_FLOAT_EQ(Stats().Armor(), 1);
    EXPECT_TRUE(NoiseSilencer::silentKilling);
    EXPECT_TRUE(GameConnector::PlayerKeyOnChar()->HasKey());
    EXPECT_TRUE(EnemyCollection::AllEnemies().back()->Get<EnemyRagdoll>()->HideBody());

    PlayerInventory::ClearPrefs();
    EnterLevel();
    EXPECT_FALSE(NoiseSilencer::silentKilling);
    Buy("perks/full_armor");
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(Stats().Armor(), 3);
}

TEST_F(PerksTest, RegenerationWaitsForPlayAndStopsJustAboveItsThreshold)
{
    AddFile("test/regen", R"(
        extends: items/perks/health_regen
        components: {HealthRegenPerk: {regenHPPercentagePerTick: 0.2, regenAtHPPercentage: 0.5, tickTime: 0.3}})");
    Preferences::SetFloat("G_Health", 1);
    EnterLevel();
    Inventory().TakeItem(Content::Load<PlayerItem>("test/regen"), true);
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Stats().Health(), 1);

    StartPlay();
    for (const float health : {2.0f, 2.6f, 2.6f}) {
        RunFor(0.33f);
        EXPECT_FLOAT_EQ(Stats().Health(), health);
    }
}

TEST_F(PerksTest, VampirismKeepsAFailedThrowUntilTheNextAttack)
{
    AddFile("test/thirst", R"(
        extends: items/perks/vampirism
        components: {VampirismPerk: {healthRegenPerKill: 0.01, healthRegenChance: 0.5}})");
    Preferences::SetFloat("G_Health", 1);
    EnterLevel();
    Inventory().TakeItem(Content::Load<PlayerItem>("test/thirst"), true);
    RunFrames(2);
    const auto killHeals = [] {
        const float before = Stats().Health();
        EnemyCollection::Instance()->RaiseKillEvent(EnemyCollection::AllEnemies().front());
        return Stats().Health() > before;
    };

    int heals = 0;
    for (int attack = 0; attack < 40; ++attack) {
        EnemyCollection::Instance()->RaisePrehitEvent(EnemyCollection::AllEnemies().front());
        if (killHeals()) {
            ++heals;
        } else {
            EXPECT_FALSE(killHeals());
        }
    }
    EXPECT_NEAR(heals, 20, 10);
}

}  // namespace
}  // namespace nightjar
