/*
 * Rolls one case of a contract's reward: the lists' coins and tokens first, then a hero if the
 * caller wants one. GetRewardsData stores both pools in static fields, which every instance
 * shares, before it asks for the hero. PrepareReward draws a won hero from giveHeroes and a merely
 * shown one from the pool passed in, and records which it did. IncreaseShowedSkinCounter relies on
 * that record to move the right pool on, so it belongs after the roll.
 */
#include "meta/rewards/boss_reward_new_a.h"

#include "engine/content/type.h"
#include "meta/heroes/hero_collections.h"
#include "meta/rewards/amount_rewards.h"
#include "meta/rewards/hero_reward_presentation.h"
#include "meta/rewards/hero_rewards.h"

namespace nightjar {

NIGHTJAR_CLASS(BossRewardNewA);

void BossRewardNewA::Describe(Type<BossRewardNewA>& type)
{
    type.Extends<BossRewardNew>();
}

int BossRewardNewA::GetMoneyReward()
{
    return DrawAll<MoneyMultipleReward>();
}

int BossRewardNewA::GetTokenReward()
{
    return DrawAll<TokenMultiplyReward>();
}

List<UIRewardData> BossRewardNewA::GetRewardsData(float probability, RewardManagerData& record, bool isNeedSkin,
                                                  const HeroRewardPresentation& presentation,
                                                  Ref<HeroCyclicCollection> givePool,
                                                  Ref<HeroCyclicCollection> showPool)
{
    const int money = GetMoneyReward();
    const int tokens = GetTokenReward();
    rewardHeroes = showPool;
    giveHeroes = givePool;
    const HeroData hero = isNeedSkin ? GenerateSkinReward(probability, showPool) : HeroData{};

    record = RewardManagerData{.money = money,
                               .tokens = tokens,
                               .heroPresentationSO = presentation.GetCurrentHeroPresentationSO(hero.heroSO),
                               .isSkinFree = hero.isFreeSkin};
    List<UIRewardData> entries = AmountEntries(record);
    // A hero who is only shown has a picture but no heroSO, so either one is enough for an entry;
    // his entry has an avatar and no presentation.
    if (isNeedSkin && (hero.heroSO || hero.skinImage)) {
        entries.push_back({.type = RewardType::Skin,
                           .heroPresentationSO = record.heroPresentationSO,
                           .icon = presentation.GetHeroAvatar(hero.skinImage)});
    }
    return entries;
}

HeroData BossRewardNewA::PrepareReward(float calculatedProbability, HeroReward& skinReward,
                                       Ref<HeroCyclicCollection> pool)
{
    if (skinReward.ShouldBeGiven(calculatedProbability)) {
        isGivenSkinShowed = true;
        // The pool must be set before GetReward, which throws a Fault without one.
        skinReward.SetHeroes(giveHeroes);
        HeroData given = std::get<HeroData>(skinReward.GetReward());
        LogRoll(given.heroSO ? "Gave hero: " + given.heroSO->Name() : std::string("No hero!"));
        return given;
    }
    isGivenSkinShowed = false;
    skinReward.SetHeroes(pool);
    HeroData shown = std::get<HeroData>(skinReward.GetReward());
    // Only the picture goes back. With heroSO left empty, the record names no hero to hold.
    return HeroData{.skinImage = shown.skinImage};
}

void BossRewardNewA::IncreaseShowedSkinCounter()
{
    if (const Ref<HeroCyclicCollection> pool = isGivenSkinShowed ? giveHeroes : rewardHeroes) {
        pool->IncreaseShowedCount();
    }
}

}  // namespace nightjar
