#pragma once

#include "meta/rewards/amount_rewards.h"
#include "meta/rewards/boss_reward_manager.h"
#include "meta_screens/boss_reward/ui_new_boss_reward_screen_a.h"

namespace nightjar {

/// Gives the reward for a finished contract in a row of cases, opened one after another. Each case has its coins and
/// tokens, and the odds of the best prize: the hero, or tokens when there is no hero to win. At most one case holds
/// it, and the row ends with that case. The first case is free; the player may turn down any later one.
class BossRewardManagerA : public BossRewardManager {
public:
    using CaseData = UINewBossRewardScreenA::CaseData;

    /// One case, as authored.
    struct CaseRewardData {
        static void Describe(Type<CaseRewardData>& type);

        float RewardProbability() const { return rewardProbability; }
        const TokenReward& TokenCompensation() const { return tokenCompensation; }
        /// The odds that its chance card shows, from `minValue` to `maxValue` as the wait for a hero grows.
        int GetPercent(float progress) const;

        float rewardProbability = 1;  // of holding the best prize
        int minValue = 0;
        int maxValue = 0;
        TokenReward tokenCompensation;
    };

    void GiveRewards() override;
    void ToJson() override;
    void LoadFromJson(std::string_view jsonData) override;

    /// One a case built, in order.
    const List<RewardManagerData>& ManagerRewards() const { return managerRewards; }
    int CurrentCase() const { return currentCase; }

    static void Describe(Type<BossRewardManagerA>& type);

protected:
    void GenerateReward(BossRewardNew& reward) override;
    void LoadRewardsFromJson(const RewardManagerJSON& record) override;

private:
    struct RewardManagerJSON_A : RewardManagerJSON {
        static void Describe(Type<RewardManagerJSON_A>& type);

        List<std::string> casesData;
    };

    void PrepareAndShowScreen(const List<CaseData>& cases);
    void OnCaseOpened();
    void OnCaseClosed(bool openNextCase);
    /// Whether the case holds the best prize, by chance `p`.
    bool GiveMainReward(CaseData& caseData, RewardManagerData& record, float p, int tokens);
    void MakeOnBoardingData(CaseData& caseData, RewardManagerData& record, int tokens) const;
    List<Ref<UIRewardCardBase>> AddHeroCard(List<Ref<UIRewardCardBase>> cards) const;
    void ProcessingRewardData();
    void CheckCases(Complaints& complaints) const;

    List<CaseRewardData> caseRewardData = List<CaseRewardData>(3);
    Ref<HeroCyclicCollection> cycleShowHeroes;

    Ref<UINewBossRewardScreenA> screen;
    List<RewardManagerData> managerRewards;
    UIRewardData heroUIData;
    int currentCase = 0;
};

}  // namespace nightjar
