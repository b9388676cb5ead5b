#pragma once

#include "meta/rewards/reward_base.h"
#include "meta/rewards/reward_data.h"

#include <memory>
#include <optional>

namespace nightjar {

class HeroCyclicCollection;
class HeroReward;
class HeroRewardPresentation;

/// What one contract's reward is made of. A roll sums its coins, sums its tokens, and draws at most one hero.
class BossRewardNew : public BossRewardBase {
public:
    using RewardType = nightjar::RewardType;
    using UIRewardData = nightjar::UIRewardData;
    using RewardStackJSON = nightjar::RewardStackJSON;
    using Rewards = List<std::unique_ptr<RewardBase>>;

    /// Rolls the stack: its coins, tokens and hero, in that order and as far as there are any. Sums them up in `data`.
    List<UIRewardData> GetRewardsData(float probability, RewardManagerData& data,
                                      const HeroRewardPresentation& presentation, Ref<HeroCyclicCollection> pool);
    int GetMoneyReward();
    int GetTokenReward();
    bool IsHeroRewardNeeded(Ref<HeroCyclicCollection> pool) const;
    HeroData GenerateSkinReward(float probability, Ref<HeroCyclicCollection> pool);
    /// The hero of the last roll has been seen, so his pool moves on for good.
    static void IncreaseShowedSkinCounter();

    std::string GetJSON() const;
    /// None for a text that is empty or cannot be read.
    static std::unique_ptr<BossRewardNew> LoadFromJSON(std::string_view json) { return Load<BossRewardNew>(json); }
    /// Leaves out what it cannot read.
    static Rewards GetRewardsFromJSON(const RewardStackJSON& stack);
    static std::unique_ptr<RewardBase> CreateRewardFromType(const RewardBase::RewardJSON& envelope);

    static void Describe(Type<BossRewardNew>& type);

protected:
    virtual HeroData PrepareReward(float calculatedProbability, HeroReward& skinReward, Ref<HeroCyclicCollection> pool);

    /// The sum of one draw from each reward of this kind.
    template <class Kind>
    int DrawAll()
    {
        int sum = 0;
        if (!subItem) {
            return sum;
        }
        for (const std::unique_ptr<RewardBase>& reward : *subItem) {
            sum += dynamic_cast<Kind*>(reward.get()) ? std::get<int>(reward->GetReward()) : 0;
        }
        return sum;
    }

    template <class Stack>
    static std::unique_ptr<Stack> Load(std::string_view json)
    {
        auto stack = std::make_unique<Stack>();
        return stack->Read(json) ? std::move(stack) : nullptr;
    }

    static List<UIRewardData> AmountEntries(const RewardManagerData& data);
    static void LogRoll(std::string_view outcome);

    static inline Ref<HeroCyclicCollection> rewardHeroes;  // the pool of the last roll

private:
    bool Read(std::string_view json);
    HeroReward* FirstHeroReward() const;

    std::optional<Rewards> subItem;  // an authored stack that leaves it out is a mistake
};

}  // namespace nightjar
