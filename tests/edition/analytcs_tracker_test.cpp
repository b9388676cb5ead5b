#include "edition/analytics/analytcs_tracker.h"

#include "engine/content/json.h"
#include "meta/heroes/hero_manager.h"
#include "meta/rewards/boss_reward_connector.h"
#include "meta/rewards/boss_reward_manager.h"
#include "meta/rewards/reward_base.h"
#include "playtest/level_entry.h"
#include "publisher/local/publisher_answers.h"
#include "services/config/remote_config_initter.h"
#include "support/in_level_test.h"
#include "support/temporary_folder.h"
#include "ui/wallet/ui_currency_node2.h"
#include "ui/widgets/ui_button.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace nightjar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::string_view kScreen = "UICanvasRewards/Canvas/BossReward";

Ref<HeroSO> HeroNamed(std::string_view name)
{
    return Content::Load<HeroSO>("heroes/" + std::string(name) + "/hero");
}

std::string Envelope(std::string_view type, std::string_view data)
{
    return ToJson(RewardBase::RewardJSON{.type = std::string(type), .data = std::string(data)});
}

std::string Amount(std::string_view type, int amount)
{
    return Envelope(type, fmt::format(R"({{"minValue":{0},"maxValue":{0}}})", amount));
}

/// One case of 300 coins and 3 tokens, with the onboarding's free hero if `withHero`, for the first contract.
std::string OneCase(bool withHero, bool offer)
{
    RewardStackJSON stack{.rewardJSON = {Amount("MoneyReward", 300), Amount("TokenReward", 3)}};
    if (withHero) {
        stack.rewardJSON.push_back(Envelope("OnboardingHeroReward", R"({"isFreeHero":true})"));
    }
    const nlohmann::json settings = {{"powerOfPercent", 2},
                                     {"minSkinProbability", 0},
                                     {"maxSkinProbability", 0.5},
                                     {"onBoardingRewards", {ToJson(stack)}},
                                     {"cyclicRewards", {ToJson(stack)}},
                                     {"rewardMultiplication", 3},
                                     {"needShowSpecialOffer", offer}};
    return settings.dump();
}

class AnalytcsTrackerTest : public InLevelTest {
protected:
    /// The arguments of each event of this name that the publisher got, numbers first as it takes them.
    std::vector<std::string> Sent(std::string_view name)
    {
        std::vector<std::string> sent;
        const std::deque<CallLog::Call>& calls = GetGame().GetPublishers().Log().Calls();
        for (const CallLog::Call& call : std::ranges::subrange(calls.begin() + forgotten, calls.end())) {
            if (call.name == "Event" && call.arguments.at(0) == name) {
                nlohmann::ordered_json values = call.arguments;
                values.erase(values.begin());
                sent.push_back(values.dump());
            }
        }
        return sent;
    }

    /// The calls so far are left out of `Sent` from now on.
    /// The new player's steps, as "tutorial step".
    std::vector<std::string> Steps()
    {
        std::vector<std::string> steps;
        const std::deque<CallLog::Call>& calls = GetGame().GetPublishers().Log().Calls();
        for (const CallLog::Call& call : std::ranges::subrange(calls.begin() + forgotten, calls.end())) {
            if (call.name == "TutorialStep") {
                steps.push_back(fmt::format("{} {}", call.arguments.at(0).get<std::string>(),
                                            call.arguments.at(1).get<std::string>()));
            }
        }
        return steps;
    }

    void Forget() { forgotten = static_cast<std::ptrdiff_t>(GetGame().GetPublishers().Log().Calls().size()); }

    void AdvertsSucceed()
    {
        const std::filesystem::path file = folder.Path() / "answers.yaml";
        std::ofstream(file) << "everyPlacement: {result: Success}";
        GetGame().GetPublishers().Answers() = std::move(*PublisherAnswers::Load(file));
    }

    /// Waits for the button to be ready and taps it.
    void Tap(const std::string& path)
    {
        for (int step = 0; step < 600 && !(Find(path)->IsActive() && Find<UIButton>(path)->IsInteractable()); ++step) {
            RunFor(0.1f);
        }
        ASSERT_TRUE(Find<UIButton>(path)->IsInteractable()) << path;
        Find<UIButton>(path)->FakeClick();
        RunFor(0.5f);
    }

    TemporaryFolder folder;
    std::ptrdiff_t forgotten = 0;
};

// The detail of a star is the item it earns, nothing, or at the tenth the master's look; the tokens it cost go out
// with the balance they came from.
TEST_F(AnalytcsTrackerTest, AStarReportsWhatItEarnsAndWhatItCost)
{
    Enter("levels/hero_yard");
    const Ref<HeroSO> finch = HeroNamed("finch");
    finch->Unlock();
    struct Case {
        int starsBefore;
        std::string detail;
    };
    for (const auto& [starsBefore, detail] : {Case{2, "FinchMoney"}, Case{8, ""}, Case{9, "master_finch"}}) {
        SCOPED_TRACE(starsBefore);
        Forget();
        Preferences::SetInt("outfit_finch_stars", starsBefore);
        Preferences::SetInt("kTokens", 25);
        const int cost = finch->GetUpgradeCost();
        ASSERT_GT(cost, 0);

        HeroManager::Instance()->HeroMenu_EventUpgrading(finch);

        EXPECT_THAT(Sent("token_outcome"),
                    ElementsAre(fmt::format(R"([{},25,"hero_menu_skin_upgrading","kTokens"])", cost)));
        EXPECT_THAT(Sent("skin_upgrade"),
                    ElementsAre(fmt::format(R"([{},"outfit_finch","{}"])", starsBefore + 1, detail)));
    }
}

TEST_F(AnalytcsTrackerTest, TokensCreditedOutsideAPurchaseComeFromAnUnknownPlaceAndNothingChangedIsNotSent)
{
    Enter("levels/hero_yard");
    Preferences::SetInt("kTokens", 7);
    const Ref<UICurrencyNode2> tokens = Find<UICurrencyNode2>("UICanvasStaticLower/Wallet/Tokens");
    tokens->AddCurrencyInstant(5);
    tokens->AddCurrencyInstant(0);
    tokens->SpendCurrency(0, "nowhere");
    EXPECT_THAT(Sent("token_income"), ElementsAre(R"([5,7,"unknown","kTokens"])"));
    EXPECT_THAT(Sent("token_outcome"), IsEmpty());
}

// Each owned hero in the roster's order, with his look, his stars, the items they earn and whether he is in use.
TEST_F(AnalytcsTrackerTest, TheCollectionGoesOutOnceALaunchAtTheFirstLevel)
{
    Preferences::SetInt("G_Outfit_outfit_finch", 1);
    Preferences::SetInt("outfit_finch_stars", 6);
    Preferences::SetText(HeroManager::PREF_HERO_SELECTED, "outfit_finch");
    AnalytcsTracker::appLaunched = true;
    Enter("levels/hero_yard");
    EXPECT_THAT(Sent("skin_collection"),
                ElementsAre(R"(["outfit_wren,normal_wren,0,0,0,outfit_finch,normal_finch,6,6,1,"])"));
    EXPECT_FALSE(AnalytcsTracker::appLaunched);

    Enter("levels/hero_yard");
    EXPECT_EQ(Sent("skin_collection").size(), 1) << "a second level of the same launch says nothing";
}

// "is_special" is 1 for a regular claim with no offer and for the offer taken, and 0 for the regular claim once the
// offer was turned down, whose amounts are then the multiplied ones. The first steps tell what became of the offer.
TEST_F(AnalytcsTrackerTest, ABossRewardReportsTheRowTakenAndWhatBecameOfTheOffer)
{
    enum class Way { Collect, Cross, Advert };
    struct Case {
        const char* name;
        bool offer;
        Way way;
        int coins, tokens, special;
        std::vector<std::string> steps;
    };
    const Case cases[] = {
        {"no offer", false, Way::Collect, 300, 3, 1, {}},
        {"offer turned down", true, Way::Cross, 900, 9, 0, {"contract_1 lvl_1_chest_reward_closed"}},
        {"offer taken", true, Way::Advert, 900, 9, 1, {"contract_1 lvl_1_chest_reward_claimed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::DeleteAll();
        AdvertsSucceed();
        playtest::SavePosition(1, 0);
        Enter("levels/hero_yard");
        Forget();
        RemoteConfigInitter::bossesRewardMode = BossRewardMode::OneCase;
        const Ref<BossRewardManager> manager = Find<BossRewardConnector>("BossRewards")->GetManager();
        manager->LoadFromJson(OneCase(true, c.offer));
        manager->GiveRewards();
        const std::string screen(kScreen);
        const char* button = c.way == Way::Collect ? "/Regular/Collect"
                             : c.way == Way::Cross ? "/Special/Cross"
                                                   : "/Special/Claim";
        Tap(screen + button);
        RunFor(8);

        const std::string json = fmt::format(
            "{{\n  \"Money\": \"{}\",\n  \"Token\": \"{}\",\n  \"Skin\": \"outfit_finch\",\n  \"is_special\": {}\n}}",
            c.coins, c.tokens, c.special);
        EXPECT_THAT(Sent("skin_unlocked"), ElementsAre(R"(["outfit_finch"])"));
        EXPECT_THAT(Sent("boss_reward_choice"), ElementsAre(nlohmann::json::array({json}).dump()));
        EXPECT_THAT(Steps(), ElementsAreArray(c.steps));
    }
}

}  // namespace
}  // namespace nightjar
