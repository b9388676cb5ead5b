#include "engine/content/yaml.h"
#include "meta/economy/upgrade_costs_so.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_weapon.h"
#include "meta/shop/shop_items_pool.h"
#include "support/game_test.h"

namespace nightjar {
namespace {

/// The economy as it is authored, for a player who watches no advert.
class BalanceTest : public GameTest {
protected:
    static Node Authored(std::string_view file)
    {
        ContentErrors errors;
        std::optional<Node> node = ParseYaml(Content::ReadText(file).value_or(""), std::string(file), errors);
        EXPECT_FALSE(errors.Any()) << file;
        return node.value_or(Node());
    }

    static const Node& At(const Node& node, std::initializer_list<std::string_view> path)
    {
        const Node* at = &node;
        for (const std::string_view name : path) {
            at = at->Find(name);
            if (!at) {
                throw std::runtime_error("no " + std::string(name));
            }
        }
        return *at;
    }

    /// The tokens that each of a list of boss rewards gives at the least or at the most.
    static std::vector<int> Tokens(const Node& stacks, std::string_view bound)
    {
        std::vector<int> tokens;
        for (const Node& stack : stacks.items) {
            for (const Node& reward : At(stack, {"subItem"}).items) {
                if (At(reward, {"class"}).text == "TokenReward") {
                    tokens.push_back(std::stoi(At(reward, {bound}).text));
                }
            }
        }
        return tokens;
    }
};

TEST_F(BalanceTest, TheTutorialsCoinsBuyAWeaponOfTheFirstOffer)
{
    const Node screen = Authored("screens/tutorial_end.yaml");
    const int gift = std::stoi(At(screen, {"components", "UITutorialFinalScreen", "goldCount"}).text);
    // The first offer shows the onboarding weapons in their order; the last of them is sold for an advert.
    const List<Ref<PlayerWeapon>>& weapons = Content::Load<ShopItemsPool>("items/shop_pool")->OnboardingWeapons();
    ASSERT_EQ(weapons.Count(), 3);
    const Ref<ItemsCollection> catalogue = Content::Load<ItemsCollection>("items/catalogue");
    EXPECT_LE(std::min(catalogue->GetItemCost(weapons[0]->ID()), catalogue->GetItemCost(weapons[1]->ID())), gift);
}

TEST_F(BalanceTest, TheFirstHeroGainsAStarEveryContractOrTwoFromTheBossesTokens)
{
    const Node rewards = Authored("core/boss_rewards.yaml");
    const Node& manager = At(rewards, {"children", "OneCase", "components", "BossRewardManager"});
    const Ref<UpgradeCostsSO> prices = Content::Load<UpgradeCostsSO>("economy/star_prices/Tokens");

    // The tokens for the two stars that the first contract's end teaches are made up, if the boss gave too few.
    const auto starsAfter = [&](int contracts, std::string_view bound) {
        const std::vector<int> first = Tokens(At(manager, {"onBoardingRewards"}), bound);
        const std::vector<int> cycle = Tokens(At(manager, {"cyclicRewards"}), bound);
        EXPECT_FALSE(first.empty() || cycle.empty());
        int stars = 0;
        int tokens = prices->GetOnboardingCost(0) + prices->GetOnboardingCost(1);
        for (int contract = 1; contract <= contracts && !cycle.empty(); ++contract) {
            const size_t index = contract - 1;
            const int paid = index < first.size() ? first[index] : cycle[(index - first.size()) % cycle.size()];
            tokens = contract == 1 ? std::max(tokens, paid) : tokens + paid;
            while (stars < 10 && tokens >= prices->GetOnboardingCost(stars)) {
                tokens -= prices->GetOnboardingCost(stars++);
            }
        }
        return stars;
    };
    // The least that the bosses give buys him a star every second contract, and the most no more than one a contract,
    // until he is a master.
    for (int contract = 2; contract <= 16; ++contract) {
        EXPECT_GE(starsAfter(contract, "minValue"), std::min(10, 2 + contract / 2)) << "after contract " << contract;
        EXPECT_LE(starsAfter(contract, "maxValue"), 1 + contract) << "after contract " << contract;
    }
}

}  // namespace
}  // namespace nightjar
