/*
 * Checks prices, contract scaling and coin income through the live managers. Remote texts are
 * stored with SetRemote before a level is entered, and the checks then ask the catalogue, the
 * selected hero or AssetsManager what they answer. Income goes through MoneyAdder and is read back
 * from the saved preferences, the published call log and the label over the hero's head.
 */
#include "engine/ui/world_text.h"
#include "levels/progression/level_manager.h"
#include "meta/economy/assets_manager.h"
#include "meta/economy/money_adder.h"
#include "meta/heroes/hero_manager.h"
#include "meta/items/items_collection.h"
#include "support/run_test.h"
#include "ui/overhead/overhead_text.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EconomyTest : public RunTest {
protected:
    static int Price(std::string_view id) { return Content::Load<ItemsCollection>("items/catalogue")->GetItemCost(id); }
    static const HeroSO& Hero() { return *HeroManager::Instance()->GetSelectedHero(); }
};

TEST_F(EconomyTest, RemotePricesReplaceTheAuthoredOnesListByList)
{
    // Entered once without a remote list, so that the authored price of Silence is known for the
    // comparison below.
    EnterLevel();
    const int silence = Price("Silence");
    SetRemote(
        "items_cost",
        Node::Quoted(R"({"WeaponsCostData": {"data": [{"id": "Sabre", "cost": 7}, {"id": "SpeedUp", "cost": 8}]}})"));
    EnterLevel();
    EXPECT_EQ(Price("Sabre"), 7);
    EXPECT_EQ(Price("SpeedUp"), 8);
    EXPECT_EQ(Price("Silence"), silence);
    // The remote weapons list takes the place of the whole authored one. An id it leaves out has
    // no price to fall back on, and the lookup throws.
    EXPECT_THAT([] { Price("Rifle"); }, testing::ThrowsMessage<Fault>("Can't find item by id! Rifle"));
}

TEST_F(EconomyTest, NoRemoteListSellsAnEleventhStar)
{
    // Two presets share rarity 0 and the first one wins, so star 0 costs 1 and not 77. The
    // eleventh cost, at index 10, is ignored and reads as 0.
    SetRemote("hero_upgrades_cost", Node::Quoted(R"({"presets": [{"rarity": 1, "costs": [99]},
        {"rarity": 0, "costs": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}, {"rarity": 0, "costs": [77]}]})"));
    EnterLevel();
    EXPECT_EQ(Hero().GetUpgradeCost(0), 1);
    EXPECT_EQ(Hero().GetUpgradeCost(9), 10);
    EXPECT_EQ(Hero().GetUpgradeCost(10), 0);
    // No preset carries this rarity, which gives a price of 0 rather than a fault.
    EXPECT_EQ(AssetsManager::Instance()->GetUpgradeCost(HeroSO::RarityType::Legendary, 0), 0);
}

TEST_F(EconomyTest, RemoteTextsThatCannotBeReadAreLoggedAndChangeNothing)
{
    // The weapons part is well formed, but the bad perks part spoils the whole text: Sabre stays
    // at 150 instead of 7.
    SetRemote("items_cost",
              Node::Quoted(R"({"WeaponsCostData": {"data": [{"id": "Sabre", "cost": 7}]}, "PerksCostData": 3})"));
    SetRemote("hero_upgrades_cost", Node::Quoted(R"({"presets": [)"));
    SetRemote("reward_by_contracts", Node::Quoted("5,6,lots"));
    SetRemote("difficulty_by_contracts", Node::Quoted("3,1.5"));
    EnterLevel();
    // Asked twice because each bad text must be logged once, not again at every question. The
    // exact list of four errors below depends on it.
    for (int asking = 0; asking < 2; ++asking) {
        EXPECT_EQ(Price("Sabre"), 150);
        EXPECT_EQ(Hero().GetUpgradeCost(0), 4);
        EXPECT_EQ(AssetsManager::Instance()->GetContractsReward(0), 100);
        EXPECT_EQ(AssetsManager::Instance()->GetEnemyDamage(0), 1);
    }
    EXPECT_THAT(errors,
                ElementsAre(HasSubstr("item prices"), HasSubstr("star prices"), HasSubstr("lots"), HasSubstr("1.5")));
}

TEST_F(EconomyTest, ContractsPastTheEndOfARemoteListTakeItsLastEntry)
{
    // Blanks around a number are allowed. Index 7 lies past the three entries and gets the last,
    // 30.
    SetRemote("reward_by_contracts", Node::Quoted("10, 20 ,30"));
    SetRemote("difficulty_by_contracts", Node::Quoted("1,2,3"));
    EnterLevel();
    EXPECT_EQ(AssetsManager::Instance()->GetContractsReward(1), 20);
    EXPECT_EQ(AssetsManager::Instance()->GetContractsReward(7), 30);
    EXPECT_EQ(AssetsManager::Instance()->GetEnemyDamage(1), 2);
}

TEST_F(EconomyTest, CoinsFoundInTheLevelAreReportedInOneSumAndOthersAtOnce)
{
    Preferences::SetInt("kCoins", 40);
    EnterLevel();
    MoneyAdder& adder = *MoneyAdder::Instance();
    for (int coin = 0; coin < 10; ++coin) {
        adder.AddGoldMultiplied(5, "inlevel_money");
    }
    adder.SendGoldAnalyticsEvent();
    adder.AddGold(3, "cheat_money", MoneyAdder::kTokens);
    adder.SendGoldAnalyticsEvent();  // says nothing after tokens

    EXPECT_EQ(Preferences::GetInt("kCoins"), 90);
    EXPECT_EQ(Preferences::GetInt("kTokens"), 3);
    std::vector<std::string> reports;
    for (const CallLog::Call& call : GetGame().GetPublishers().Log().Calls()) {
        if (call.name == "SoftIncome") {
            reports.push_back(call.arguments.dump());
        }
    }
    // The figures are the amount and the coins held before it: ten times 5 on top of 40 gives
    // [50,40]. For tokens the second figure is still the coin balance, now 90.
    EXPECT_THAT(reports, ElementsAre(R"([50,40,"inlevel_money"])", R"([3,90,"cheat_money"])"));
}

TEST_F(EconomyTest, InAGemRushCoinsAreOnlyCounted)
{
    AddFile("contracts/night_shift", R"(
        class: LevelPack
        packMetaData: contracts/targets/chief
        levelsQueue: [levels/one_guard, levels/one_guard, {scene: levels/one_guard, overrideLevelType: GemRush}])");
    EnterLevel();
    // Level numbers count from zero, so 2 picks the third entry, the one overridden to GemRush.
    LevelManager::Instance()->currentLevelNumber = 2;
    MoneyAdder::Instance()->AddGoldMultiplied(5, "inlevel_money");
    EXPECT_EQ(MoneyAdder::Instance()->AnalyticsGoldTotal(), 5);
    EXPECT_EQ(Preferences::GetInt("kCoins"), 0);
}

TEST_F(EconomyTest, CoinsInQuickSuccessionAddUpOverTheHerosHead)
{
    EnterLevel();
    const Ref<WorldText> label = Scenes::Find<OverheadText>()->GetInChildren<WorldText>(Inactive::Include);
    // Pause, amount and expected text. After 0.5 s the 4 joins the 3 as +7; after 1.2 s the sum
    // has lapsed and starts afresh at +2.
    const std::tuple<float, int, const char*> kCoins[] = {{0, 3, "+3"}, {0.5f, 4, "+7"}, {1.2f, 2, "+2"}};
    for (const auto& [pause, amount, shown] : kCoins) {
        RunFor(pause);
        MoneyAdder::Instance()->AddGoldMultiplied(amount, "inlevel_money");
        EXPECT_EQ(label->GetText(), shown);
    }
}

}  // namespace
}  // namespace nightjar
