/*
 * Runs the boss rewards from their JSON to the entries shown to the player. Small builders write
 * the nested JSON, a stack is read from it, and a roll yields entries for coins, tokens and a hero
 * while filling a RewardManagerData record. The pacing of heroes, the odds that follow from it and
 * the percentage shown on a case are tested on their own. Pools, pacing and lists taken in turn
 * remember their place between calls, so the order of calls within a test matters.
 */
#include "engine/content/json.h"
#include "engine/prefs/preferences.h"
#include "meta/heroes/hero_collections.h"
#include "meta/heroes/hero_presentation_so.h"
#include "meta/rewards/boss_reward_manager_a.h"
#include "meta/rewards/boss_reward_new_a.h"
#include "meta/rewards/boss_reward_packs_probability_so.h"
#include "meta/rewards/hero_reward_presentation.h"
#include "meta/rewards/probability_calculator.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::FloatEq;
using testing::IsEmpty;

// The payload is carried as a string inside the envelope, not as a nested object, so it is JSON
// text that gets escaped once more at each level.
std::string Envelope(std::string_view type, std::string_view data)
{
    return ToJson(RewardBase::RewardJSON{.type = std::string(type), .data = std::string(data)});
}

std::string Stack(const List<std::string>& envelopes)
{
    return ToJson(RewardStackJSON{.rewardJSON = envelopes});
}

// Doubled braces print as single ones: Coins(5, 5) carries {"minValue":5,"maxValue":5}. Equal
// bounds leave nothing to chance, which lets the tests expect exact sums.
std::string Coins(int low, int high)
{
    return Envelope("MoneyReward", fmt::format(R"({{"minValue":{},"maxValue":{}}})", low, high));
}

std::string Tokens(int low, int high)
{
    return Envelope("TokenReward", fmt::format(R"({{"minValue":{},"maxValue":{}}})", low, high));
}

// The tag is taken from the class itself, so Kind must be default constructible. The entries
// become a whole stack inside one envelope.
template <class Kind>
std::string InTurn(const List<std::string>& entries)
{
    return Envelope(Kind().GetClass().name, Stack(entries));
}

/// A random hero whose odds are fixed, whatever the contract.
std::string RandomHero(bool free, float odds)
{
    return Envelope("RandomHeroReward",
                    fmt::format(R"({{"isFreeHero":{},"overrideProbability":true,"fixedProbability":{}}})", free, odds));
}

// Keeps only type and value, in order, so that whole rolls can be compared without their icons and
// presentations.
std::vector<std::pair<RewardType, int>> Entries(const List<UIRewardData>& data)
{
    std::vector<std::pair<RewardType, int>> entries;
    for (const UIRewardData& entry : data) {
        entries.emplace_back(entry.type, entry.value);
    }
    return entries;
}

/// Two locked heroes, Ash and Bea, in one pool in that order, and in another the other way round.
class BossRewardStacksTest : public GameTest {
protected:
    // The files are added before anything loads them, and the heroes before the looks and pools
    // that name them. As the two pools start with different heroes, the hero drawn tells which
    // pool he came from.
    BossRewardStacksTest()
    {
        for (const auto& [name, id, sprite, master] :
             {std::tuple("ash", "outfit_ash", "Person", "Trophy"), {"bea", "outfit_bea", "Heart", "Shield"}}) {
            AddFile(fmt::format("test/{}", name), fmt::format(R"(
                class: HeroSO
                heroID: {}
                locHeroName: hero_wren
                healthByUpgrades: [10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110]
                skin: {{skin: {{class: MeshMatSkinChange, bodyMesh: figures/bodies/guard}}, defaultWeapon: items/weapons/knife}}
                masterSkin: {{skin: {{class: MeshMatSkinChange, bodyMesh: figures/bodies/body}}, defaultWeapon: items/weapons/knife}}
                iconSprite: kit/icons/Star
                skinSprite: kit/icons/{}
                masterSkinSprite: kit/icons/{})",
                                                              id, sprite, master));
            AddFile(fmt::format("test/{}_look", name),
                    fmt::format("{{class: HeroPresentationSO, heroSO: test/{}, weapon: items/weapons/knife}}", name));
        }
        AddFile("test/give",
                "{class: HeroCyclicCollection, heroCollection: {seedName: Give, data: [test/ash, test/bea]}}");
        AddFile("test/show",
                "{class: HeroCyclicCollection, heroCollection: {seedName: Show, data: [test/bea, test/ash]}}");
        // No fields are given, so the tests see the class's own waits.
        AddFile("test/pacing", "{class: BossRewardPacksProbabilitySO}");
        LoadObjects(
            "Looks: {components: {HeroRewardPresentation: {heroPresentations: [test/ash_look, test/bea_look]}}}");
        ash = Content::Load<HeroSO>("test/ash");
        bea = Content::Load<HeroSO>("test/bea");
        give = Content::Load<HeroCyclicCollection>("test/give");
        show = Content::Load<HeroCyclicCollection>("test/show");
        looks = Find<HeroRewardPresentation>("Looks");
    }

    Ref<HeroSO> ash;
    Ref<HeroSO> bea;
    Ref<HeroCyclicCollection> give;
    Ref<HeroCyclicCollection> show;
    Ref<HeroRewardPresentation> looks;
};

TEST_F(BossRewardStacksTest, HeroPacingStepsThroughItsWaitsAndStaysOnTheLast)
{
    const Ref<BossRewardPacksProbabilitySO> pacing = Content::Load<BossRewardPacksProbabilitySO>("test/pacing");
    // The first reading is taken before any step, so six steps give seven readings. The five waits
    // have places 0 to 4, and the steps past the end leave the stored place at 4.
    std::vector<int> waits{pacing->GetCurrentPackProbability()};
    for (int step = 0; step < 6; ++step) {
        pacing->SetNextProbability();
        waits.push_back(pacing->GetCurrentPackProbability());
    }
    EXPECT_THAT(waits, ElementsAre(5, 7, 10, 20, 40, 40, 40));
    EXPECT_EQ(Preferences::GetInt(BossRewardPacksProbabilitySO::PREFS_LAST_PROBABILITY_ID), 4);

    // A shorter list from the publisher reads a place past its end as its last; the place itself stays.
    pacing->LoadFromJson(R"({"packsProbabilities": [3, 6], "defaultPacks": 4})");
    // The stored place is still 4 while the list has places 0 and 1, so the last wait, 6, is read.
    EXPECT_EQ(pacing->GetCurrentPackProbability(), 6);
    // Empty or broken text leaves the earlier values untouched.
    pacing->LoadFromJson("");
    pacing->LoadFromJson("{");
    EXPECT_EQ(pacing->GetJson(), R"({"packsProbabilities":[3,6],"defaultPacks":4})");

    // With no waits the default of 4 from the earlier JSON answers, since this text does not
    // mention it. The key is deleted first so that its absence afterwards shows that a step over
    // an empty list stores nothing.
    pacing->LoadFromJson(R"({"packsProbabilities": []})");
    Preferences::Delete(BossRewardPacksProbabilitySO::PREFS_LAST_PROBABILITY_ID);
    pacing->SetNextProbability();
    EXPECT_EQ(pacing->GetCurrentPackProbability(), 4);
    EXPECT_FALSE(Preferences::Has(BossRewardPacksProbabilitySO::PREFS_LAST_PROBABILITY_ID));
}

TEST_F(BossRewardStacksTest, OddsOfAHeroGrowWithTheContractsSinceTheLast)
{
    ProbabilityCalculator calculator;
    calculator.packsToMaxProbability = Content::Load<BossRewardPacksProbabilitySO>("test/pacing");
    // With the last hero at 3 and a wait of 5, progress is (pack - 3 - 1) / (5 - 1), and the odds
    // are half its square. Pack 6 gives 2 / 4 = 0.5 and so 0.125. Before pack 5 the odds are 0,
    // and from pack 8 on they stay at 0.5.
    Preferences::SetInt(ProbabilityCalculator::PREFS_GOT_SKIN_LEVEL, 3);
    for (const auto& [pack, odds] :
         {std::pair(2, 0.0f), {3, 0.0f}, {4, 0.0f}, {5, 0.03125f}, {6, 0.125f}, {7, 0.28125f}, {8, 0.5f}, {12, 0.5f}}) {
        SCOPED_TRACE(pack);
        calculator.Calculate(pack);
        EXPECT_THAT(calculator.CalculatedProbability(), FloatEq(odds));
    }
    // Pack 12 was the last one calculated: (12 - 4) / 4 = 2. Only the odds have a ceiling.
    EXPECT_THAT(calculator.ProgressPercentage(), FloatEq(2));  // not capped

    Preferences::Delete(ProbabilityCalculator::PREFS_GOT_SKIN_LEVEL);
    calculator.Calculate(1);
    EXPECT_EQ(calculator.ProgressPercentage(), 0);

    // A wait of two contracts, or one from the publisher, still has a span of one.
    for (const char* waits : {R"({"packsProbabilities": [2]})", R"({"packsProbabilities": [1]})"}) {
        calculator.packsToMaxProbability->LoadFromJson(waits);
        calculator.Calculate(3);
        // With no hero's level stored, pack 3 counts as 3 - 0 - 1 = 2 over a span of 1. A wait of
        // 1 would make the span 0 and divide by it, hence the least span.
        EXPECT_THAT(calculator.ProgressPercentage(), FloatEq(2));
    }
}

TEST_F(BossRewardStacksTest, AStackSumsEachKindAndDrawsOnlyWithItsFirstHeroReward)
{
    struct Case {
        const char* name;
        List<std::string> rewards;
        std::vector<std::pair<RewardType, int>> entries;
    };
    const std::string onboardingHero = Envelope("OnboardingHeroReward", R"({"isFreeHero":true})");
    // Collected over all cases, because the pool keeps its place from one stack to the next. The
    // case whose hero never comes must not move it, or Bea would be drawn first.
    std::vector<Ref<HeroSO>> drawn;
    // Coins add up whether they stand alone or inside a list: 30 + 20 makes one entry of 50. A
    // kind that sums to 0 gets no entry. When the first hero reward fails its draw, a later one is
    // not tried, however sure it is.
    for (const auto& [name, rewards, entries] : {
             Case{"two coin rewards and one of tokens",
                  {Coins(30, 30), InTurn<MoneyMultipleReward>({Coins(20, 20)}), Tokens(2, 2)},
                  {{RewardType::Money, 50}, {RewardType::Token, 2}}},
             Case{"coins that come to nothing", {Coins(0, 0), Tokens(1, 1)}, {{RewardType::Token, 1}}},
             Case{"a hero who never comes, before one who always would", {RandomHero(true, 0), onboardingHero}, {}},
             Case{"a free hero", {onboardingHero}, {{RewardType::Skin, 1}}},
             Case{"a hero who is not free", {RandomHero(false, 1)}, {{RewardType::Skin, 0}}},
         }) {
        SCOPED_TRACE(name);
        const std::unique_ptr<BossRewardNew> stack = BossRewardNew::LoadFromJSON(Stack(rewards));
        ASSERT_TRUE(stack);
        RewardManagerData data;
        const List<UIRewardData> rolled = stack->GetRewardsData(0.5f, data, *looks, give);
        EXPECT_THAT(Entries(rolled), testing::ElementsAreArray(entries));
        // A hero's entry comes after the coins and tokens, and its value is 1 for a free hero and
        // 0 for one who is not.
        if (!rolled.empty() && rolled.back().type == RewardType::Skin) {
            const Ref<HeroSO> hero = rolled.back().heroPresentationSO->GetHeroSO();
            drawn.push_back(hero);
            EXPECT_EQ(rolled.back().icon, hero->CurrentSkinSprite());
            EXPECT_EQ(data.heroPresentationSO, rolled.back().heroPresentationSO);
            EXPECT_EQ(data.isSkinFree, rolled.back().value == 1);
        }
    }
    EXPECT_THAT(drawn, ElementsAre(ash, bea));  // the pool's next each time

    // With every hero of the pool unlocked, the coins still come, and no hero.
    ash->Unlock();
    bea->Unlock();
    // A fresh record, so that the empty fields checked below cannot be left over from an earlier
    // roll.
    RewardManagerData data;
    const std::unique_ptr<BossRewardNew> stack = BossRewardNew::LoadFromJSON(Stack({Coins(5, 5), onboardingHero}));
    EXPECT_THAT(Entries(stack->GetRewardsData(1, data, *looks, give)), ElementsAre(std::pair(RewardType::Money, 5)));
    EXPECT_FALSE(data.heroPresentationSO);
    EXPECT_FALSE(data.isSkinFree);

    // An empty stack rolls nothing; one that was never given its list is a mistake of its author.
    EXPECT_THAT(BossRewardNew::LoadFromJSON(Stack({}))->GetRewardsData(1, data, *looks, give), IsEmpty());
    EXPECT_THROW(BossRewardNew().GetRewardsData(1, data, *looks, give), Fault);
}

TEST_F(BossRewardStacksTest, AStackReadsBackWhatItWroteHeroesIncluded)
{
    // The unknown tag and the text that is no envelope are dropped without failing the whole
    // stack. The tokens after them show that reading goes on.
    const std::string written = Stack({Coins(40, 60), InTurn<TokenMultiplyReward>({Tokens(1, 1), Tokens(4, 4)}),
                                       RandomHero(false, 1), Envelope("Unheard", "{}"), "rubbish", Tokens(7, 7)});
    const std::unique_ptr<BossRewardNew> read = BossRewardNew::LoadFromJSON(written);
    ASSERT_TRUE(read);
    const std::string rewritten = read->GetJSON();
    RewardStackJSON envelopes;
    ASSERT_TRUE(FromJson(rewritten, envelopes));
    std::vector<std::string> types;
    for (const std::string& text : envelopes.rewardJSON) {
        RewardBase::RewardJSON envelope;
        ASSERT_TRUE(FromJson(text, envelope));
        types.push_back(envelope.type);
    }
    EXPECT_THAT(types, ElementsAre("MoneyReward", "TokenMultiplyReward", "RandomHeroReward", "TokenReward"));
    // Compared with the rewritten text, not the first one, which still held the two dropped
    // entries. From here on a further trip changes nothing.
    EXPECT_EQ(BossRewardNew::LoadFromJSON(rewritten)->GetJSON(), rewritten);

    // The hero survives the trip, under his own tag and under his base's.
    for (const char* tag : {"RandomHeroReward", "SkinReward"}) {
        SCOPED_TRACE(tag);
        const std::unique_ptr<BossRewardNew> stack = BossRewardNew::LoadFromJSON(
            Stack({Envelope(tag, R"({"isFreeHero":true,"overrideProbability":true,"fixedProbability":1})")}));
        RewardManagerData data;
        EXPECT_THAT(Entries(stack->GetRewardsData(0, data, *looks, give)), ElementsAre(std::pair(RewardType::Skin, 1)));
    }

    // Text that cannot be read gives no stack at all, unlike a readable stack with an empty list.
    EXPECT_FALSE(BossRewardNew::LoadFromJSON(""));
    EXPECT_FALSE(BossRewardNew::LoadFromJSON("[1"));
}

TEST_F(BossRewardStacksTest, ACaseStackTakesItsListsInTurnAndShowsAHeroItDoesNotGive)
{
    const std::unique_ptr<BossRewardNewA> stack =
        BossRewardNewA::LoadFromJSON(Stack({InTurn<MoneyMultipleReward>({Coins(10, 10), Coins(20, 20), Coins(30, 30)}),
                                            InTurn<TokenMultiplyReward>({Tokens(1, 1), Tokens(2, 2), Tokens(3, 3)}),
                                            Coins(500, 500), Tokens(9, 9), RandomHero(true, 0)}));
    ASSERT_TRUE(stack);

    // The plain amounts count for nothing here. The hero is not won, so he is drawn from the pool that only shows.
    RewardManagerData record;
    const List<UIRewardData> first = stack->GetRewardsData(1, record, true, *looks, give, show);
    EXPECT_THAT(Entries(first), ElementsAre(std::pair(RewardType::Money, 10), std::pair(RewardType::Token, 1),
                                            std::pair(RewardType::Skin, 0)));
    EXPECT_FALSE(first.back().heroPresentationSO);
    // Bea is first in the pool that only shows, while Ash would have come from the other. Only her
    // icon is handed out; the entry and the record both stay without a presentation.
    EXPECT_EQ(first.back().icon, bea->CurrentSkinSprite());
    EXPECT_FALSE(record.heroPresentationSO);
    EXPECT_FALSE(record.isSkinFree);
    EXPECT_FALSE(BossRewardNewA::IsGivenSkinShowed());

    // Static, and told nothing about the pool: it counts for the one the latest roll drew its hero
    // from. It therefore has to follow the roll it belongs to, before another is made.
    BossRewardNewA::IncreaseShowedSkinCounter();
    EXPECT_EQ(show->HeroShowedCount(), 1);
    EXPECT_EQ(give->HeroShowedCount(), 0);

    // The first roll took 10, so the next three take 20 and 30 and then start the list again at
    // 10.
    for (const int coins : {20, 30, 10}) {
        EXPECT_EQ(Entries(stack->GetRewardsData(1, record, false, *looks, give, show)).front().second, coins);
    }

    // Won, he comes from the other pool.
    const std::unique_ptr<BossRewardNewA> sure = BossRewardNewA::LoadFromJSON(Stack({RandomHero(true, 1)}));
    const List<UIRewardData> won = sure->GetRewardsData(0, record, true, *looks, give, show);
    EXPECT_EQ(won.back().heroPresentationSO->GetHeroSO(), ash);
    EXPECT_EQ(record.heroPresentationSO, won.back().heroPresentationSO);
    // The latest roll won its hero, so this time the count goes to the pool that gives.
    BossRewardNewA::IncreaseShowedSkinCounter();
    EXPECT_EQ(give->HeroShowedCount(), 1);
}

TEST_F(BossRewardStacksTest, ACaseShowsOddsInItsRangeAsTheWaitGrows)
{
    BossRewardManagerA::CaseRewardData settings{.minValue = 10, .maxValue = 25};
    // Progress is held between 0 and 1 and the fraction is dropped: half of the way from 10 to 25
    // is 17.5, shown as 17. Progress of 3 stays at 25.
    for (const auto& [progress, percents] : {std::pair(-1.0f, 10), {0.0f, 10}, {0.5f, 17}, {1.0f, 25}, {3.0f, 25}}) {
        EXPECT_EQ(settings.GetPercent(progress), percents) << progress;
    }
}

}  // namespace
}  // namespace nightjar
