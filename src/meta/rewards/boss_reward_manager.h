#pragma once

#include "engine/scene/component.h"
#include "meta/rewards/boss_reward_new.h"
#include "meta/rewards/probability_calculator.h"

namespace nightjar {

class UINewBossRewardScreen;
class UIRewardCardsBuilder;

/// Gives the reward for a finished contract out of one case, with an offer to multiply it for an advert. The first
/// contracts have a stack each, and the later ones take theirs from a cycle. It unlocks the heroes; the coins and
/// tokens are paid by its screen. One manager serves one reward.
class BossRewardManager : public Component {
public:
    using RewardManagerData = nightjar::RewardManagerData;
    using ProbabilityCalculator = nightjar::ProbabilityCalculator;

    static constexpr std::string_view PREFS_GOT_SKIN_LEVEL = ProbabilityCalculator::PREFS_GOT_SKIN_LEVEL;

    Event<Ref<HeroSO>> EventSkinUnlocked;
    Event<> EventRewardScreenClosed;
    Event<> EventSpecialRewardClaimed;
    /// The regular reward was taken; true if a special offer was turned down for it.
    Event<bool> EventRewardClaimed;

    /// A fault in the tutorial, which has no reward.
    virtual void GiveRewards();

    /// With a special offer, its multiplied amounts.
    const List<UIRewardData>& RewardsData() const { return rewardsData; }
    bool isPassedStaticRewards() const { return currentReward >= onBoardingRewards.Count(); }

    /// Copies the settings to the clipboard, for the publisher's console.
    virtual void ToJson();
    /// A text that is empty or cannot be read changes nothing.
    virtual void LoadFromJson(std::string_view jsonData);
    /// Leaves out the ids that are nobody's.
    List<Ref<HeroSO>> LoadHeroesFromJSON(const List<std::string>& ids) const;
    Ref<HeroSO> GetHeroByID(std::string_view id) const;

    static void Describe(Type<BossRewardManager>& type);

protected:
    using Stacks = List<std::unique_ptr<BossRewardNew>>;
    using StackLoader = std::function<std::unique_ptr<BossRewardNew>(std::string_view)>;

    struct RewardManagerJSON {
        static void Describe(Type<RewardManagerJSON>& type);

        float powerOfPercent = 0;
        float minSkinProbability = 0;
        float maxSkinProbability = 0;
        std::string packsToMaxProbability;
        List<std::string> onBoardingRewards;
        List<std::string> cyclicRewards;
        List<std::string> onboardingHeroes;  // these two stay empty
        List<std::string> rewardHeroes;
    };

    virtual void GenerateReward(BossRewardNew& reward);
    virtual void LoadRewardsFromJson(const RewardManagerJSON& record);

    void CloseUIRewardScreen();
    void UnlockSkin(Ref<HeroSO> hero);
    void SaveLevelWithReward() const;

    RewardManagerJSON CommonJson() const;
    void LoadCommonJson(const RewardManagerJSON& record);
    void LoadStacks(const RewardManagerJSON& record, const StackLoader& load);
    void Publish(std::string json);

    Ref<UIRewardCardsBuilder> uiCardsBuilder;
    Ref<UIRewardCardsBuilder> uiSpecialCardsBuilder;
    Ref<UINewBossRewardScreen> uiNewBossRewardScreen;
    Ref<HeroRewardPresentation> heroRewardPresentation;
    Ref<HeroCyclicCollection> onboardingHeroes;
    Ref<HeroCyclicCollection> rewardHeroes;
    ProbabilityCalculator probabilityCalculator;
    Stacks onBoardingRewards;
    Stacks cyclicRewards;

private:
    struct RewardManagerJSON_B : RewardManagerJSON {
        static void Describe(Type<RewardManagerJSON_B>& type);

        int rewardMultiplication = 0;
        bool needShowSpecialOffer = false;
    };

    BossRewardNew& CurrentStack() const;
    void PrepareAndShowScreen(List<UIRewardData>& data);
    void ProcessingReward();
    void ProcessingAdReward();
    void Check(Complaints& complaints) const;

    int rewardMultiplication = 3;
    bool needShowSpecialOffer = true;  // for the first contracts; the later ones always have an offer

    List<UIRewardData> rewardsData;
    RewardManagerData rewardData;
    int currentReward = 0;
    bool specialRewardShown = false;
    std::string jsonPreview;
};

}  // namespace nightjar
