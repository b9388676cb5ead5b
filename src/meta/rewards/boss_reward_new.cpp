/*
 * Turns a contract's list of rewards into amounts and at most one hero, and converts that list to
 * and from JSON. GetRewardsData draws money and tokens, then lets the first hero reward decide by
 * the given probability. It fills the record for the manager and returns the entries for the
 * cards. Read takes each reward as an envelope of type and data, and CreateRewardFromType turns
 * the type back into a class.
 */
#include "meta/rewards/boss_reward_new.h"

#include "devtools/boss_reward_logger.h"
#include "engine/content/json.h"
#include "foundation/logging/dlog.h"
#include "levels/progression/level_manager.h"
#include "meta/heroes/hero_collections.h"
#include "meta/rewards/amount_rewards.h"
#include "meta/rewards/hero_reward_presentation.h"
#include "meta/rewards/hero_rewards.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(BossRewardNew);

namespace {

// Null means that the text could not be read. ReadFields fills a reward field by field, while
// ReadList is for the rewards that have a loader of their own.
template <class Reward>
std::unique_ptr<RewardBase> ReadFields(std::string_view data)
{
    auto reward = std::make_unique<Reward>();
    return FromJson(data, *reward) ? std::move(reward) : nullptr;
}

template <class Reward>
std::unique_ptr<RewardBase> ReadList(std::string_view data)
{
    std::optional<Reward> reward = Reward::LoadFromJson(data);
    return reward ? std::make_unique<Reward>(std::move(*reward)) : nullptr;
}

int PackNumber()
{
    // Without a level manager the pack is 0; the number goes only into log lines here.
    const Ref<LevelManager> levels = LevelManager::Instance();
    return levels ? levels->CurrentPackNumber() : 0;
}

}  // namespace

void BossRewardNew::Describe(Type<BossRewardNew>& type)
{
    type.Field("subItem", &BossRewardNew::subItem);
    type.Rule([](const BossRewardNew& stack, Complaints& complaints) {
        if (!stack.subItem) {
            complaints.emplace_back("a contract's reward needs its list of rewards, if an empty one");
        }
    });
}

List<UIRewardData> BossRewardNew::GetRewardsData(float probability, RewardManagerData& data,
                                                 const HeroRewardPresentation& presentation,
                                                 Ref<HeroCyclicCollection> pool)
{
    // Kept for IncreaseShowedSkinCounter, which does nothing until a pool has been passed.
    rewardHeroes = pool;
    const int money = GetMoneyReward();
    const int tokens = GetTokenReward();
    const HeroData hero = GenerateSkinReward(probability, pool);
    if (hero.heroSO) {
        DLog::Log("<color=ff0000>{}: Showed hero: {}</color>", PackNumber(), hero.heroSO->Name());
    }
    // The whole record is replaced, so nothing from an earlier call is left in it.
    data = RewardManagerData{.money = money,
                             .tokens = tokens,
                             .heroPresentationSO = presentation.GetCurrentHeroPresentationSO(hero.heroSO),
                             .isSkinFree = hero.isFreeSkin};
    List<UIRewardData> entries = AmountEntries(data);
    if (hero.heroSO) {
        // The value is 1 for a free hero and 0 for any other; BossRewardManager keeps a hero with
        // 0 out of its regular row.
        entries.push_back({.type = RewardType::Skin,
                           .value = hero.isFreeSkin ? 1 : 0,
                           .heroPresentationSO = data.heroPresentationSO,
                           .icon = presentation.GetHeroAvatar(hero.skinImage)});
    }
    return entries;
}

List<UIRewardData> BossRewardNew::AmountEntries(const RewardManagerData& data)
{
    List<UIRewardData> entries;
    // An amount of zero gets no entry and therefore no card.
    if (data.money > 0) {
        entries.push_back({.type = RewardType::Money, .value = data.money});
    }
    if (data.tokens > 0) {
        entries.push_back({.type = RewardType::Token, .value = data.tokens});
    }
    return entries;
}

void BossRewardNew::LogRoll(std::string_view outcome)
{
    DLog::Log("<color=ff0000>{}: {}</color>", PackNumber(), outcome);
}

int BossRewardNew::GetMoneyReward()
{
    // Both kinds add up to one amount: 50 and 20 make a single money entry of 70.
    return DrawAll<MoneyMultipleReward>() + DrawAll<MoneyReward>();
}

int BossRewardNew::GetTokenReward()
{
    return DrawAll<TokenMultiplyReward>() + DrawAll<TokenReward>();
}

HeroReward* BossRewardNew::FirstHeroReward() const
{
    // Only the first hero reward in the list counts. The list keeps ownership, so the pointer is
    // good until the list is replaced.
    for (const std::unique_ptr<RewardBase>& reward : *subItem) {
        if (auto* hero = dynamic_cast<HeroReward*>(reward.get())) {
            return hero;
        }
    }
    return nullptr;
}

bool BossRewardNew::IsHeroRewardNeeded(Ref<HeroCyclicCollection> pool) const
{
    if (!subItem) {
        throw Fault("No subItems for me!!!");
    }
    return pool && pool->HasLockedSkins() && FirstHeroReward();
}

HeroData BossRewardNew::GenerateSkinReward(float probability, Ref<HeroCyclicCollection> pool)
{
    if (!IsHeroRewardNeeded(pool)) {
        BossRewardLogger::Log("No available skins found!", Color::Red);
        return {};
    }
    // IsHeroRewardNeeded has already found a hero reward, so the pointer is not null.
    return PrepareReward(probability, *FirstHeroReward(), pool);
}

HeroData BossRewardNew::PrepareReward(float calculatedProbability, HeroReward& skinReward,
                                      Ref<HeroCyclicCollection> pool)
{
    // The pool must be set before ShouldBeGiven and GetReward are asked. An empty HeroData tells
    // the caller that there is no hero.
    skinReward.SetHeroes(pool);
    if (!skinReward.ShouldBeGiven(calculatedProbability)) {
        return {};
    }
    return std::get<HeroData>(skinReward.GetReward());
}

void BossRewardNew::IncreaseShowedSkinCounter()
{
    if (rewardHeroes) {
        rewardHeroes->IncreaseShowedCount();
    }
}

std::string BossRewardNew::GetJSON() const
{
    RewardStackJSON stack;
    if (subItem) {
        for (const std::unique_ptr<RewardBase>& reward : *subItem) {
            stack.rewardJSON.push_back(reward->GetJSON());
        }
    }
    return ToJson(stack);
}

bool BossRewardNew::Read(std::string_view json)
{
    RewardStackJSON stack;
    if (json.empty() || !FromJson(json, stack)) {
        return false;
    }
    // Reached only after a good read, so a bad text leaves the present list in place.
    subItem = GetRewardsFromJSON(stack);
    return true;
}

BossRewardNew::Rewards BossRewardNew::GetRewardsFromJSON(const RewardStackJSON& stack)
{
    Rewards rewards;
    // An unreadable or unknown reward is skipped and the rest keep their order: three texts with
    // an unknown second give two rewards.
    for (const std::string& text : stack.rewardJSON) {
        RewardBase::RewardJSON envelope;
        if (!FromJson(text, envelope)) {
            continue;
        }
        if (std::unique_ptr<RewardBase> reward = CreateRewardFromType(envelope)) {
            rewards.push_back(std::move(reward));
        }
    }
    return rewards;
}

std::unique_ptr<RewardBase> BossRewardNew::CreateRewardFromType(const RewardBase::RewardJSON& envelope)
{
    // These names are part of the stored texts, so changing one would make existing texts lose
    // that reward without a fault.
    const std::string& tag = envelope.type;
    if (tag == "MoneyMultipleReward") {
        return ReadList<MoneyMultipleReward>(envelope.data);
    }
    if (tag == "TokenMultiplyReward") {
        return ReadList<TokenMultiplyReward>(envelope.data);
    }
    if (tag == "MoneyReward") {
        return ReadFields<MoneyReward>(envelope.data);
    }
    if (tag == "TokenReward") {
        return ReadFields<TokenReward>(envelope.data);
    }
    // A random hero is written under his own class's name; texts of older tools name him by his base.
    if (tag == "RandomHeroReward" || tag == "SkinReward") {
        return ReadFields<RandomHeroReward>(envelope.data);
    }
    if (tag == "OnboardingHeroReward") {
        return ReadFields<OnboardingHeroReward>(envelope.data);
    }
    return nullptr;
}

}  // namespace nightjar
