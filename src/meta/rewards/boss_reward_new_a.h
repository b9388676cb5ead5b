#pragma once

#include "meta/rewards/boss_reward_new.h"

namespace nightjar {

/// A contract's reward for the three cases. Its coins and tokens come only from its lists, one entry a case, and its
/// hero comes from one pool when he is given and from another when he is only shown.
class BossRewardNewA : public BossRewardNew {
public:
    /// Rolls one case. Only the first asks for a hero (`isNeedSkin`); the others take the lists' next entries.
    List<UIRewardData> GetRewardsData(float probability, RewardManagerData& record, bool isNeedSkin,
                                      const HeroRewardPresentation& presentation, Ref<HeroCyclicCollection> givePool,
                                      Ref<HeroCyclicCollection> showPool);
    int GetMoneyReward();
    int GetTokenReward();

    /// None for a text that is empty or cannot be read.
    static std::unique_ptr<BossRewardNewA> LoadFromJSON(std::string_view json) { return Load<BossRewardNewA>(json); }
    /// The hero of the last roll has been seen: the pool he came from moves on for good.
    static void IncreaseShowedSkinCounter();

    static bool IsGivenSkinShowed() { return isGivenSkinShowed; }

    static void Describe(Type<BossRewardNewA>& type);

protected:
    /// A hero who is not won is still drawn, from the pool passed in, to be shown without being held.
    HeroData PrepareReward(float calculatedProbability, HeroReward& skinReward,
                           Ref<HeroCyclicCollection> pool) override;

private:
    static inline Ref<HeroCyclicCollection> giveHeroes;
    static inline bool isGivenSkinShowed = false;  // the last roll gave its hero
};

}  // namespace nightjar
