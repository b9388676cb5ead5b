#pragma once

#include "meta_screens/boss_reward/ui_new_boss_reward_screen_a.h"
#include "meta_screens/boss_reward/ui_reward_panel.h"

namespace nightjar {

class UIRewardHeroBigCard;
class UIRewardHeroChanceCard;

/// What one chest of the three holds: the odds of the best prize before it opens, then its coins and tokens falling
/// into a row, the hero card rising out of it, the best prize on a big card, and the collection of all of them.
class UIRewardCasePanel : public UIRewardPanel {
public:
    using CaseData = UINewBossRewardScreenA::CaseData;

    /// The chance card is in place, or there is none.
    Event<> EventCaseWait;
    /// The chest holds the hero, whose showing is to start; the screen has the row given after it.
    Event<> EventWaitModel;

    void Build(const CaseData& data);
    void AppearChanceCard(bool withArrow);
    void HideChanceCard();
    void Clear();
    void GiveReward2();

    Routine JumpOutCards() override;
    Routine GiveReward() override;
    Routine HideCards() override;
    void JumpCard(const Ref<UIRewardCardBase>& card) override;

    /// The last card whose threshold is at most `percents`, or the first if none is. Throws on none.
    static Ref<UIRewardHeroChanceCard> GetCurrentChanceCard(const List<Ref<UIRewardHeroChanceCard>>& sorted,
                                                            int percents);

    bool HasMainReward() const { return hasMainReward; }
    Ref<UIRewardHeroChanceCard> CurrentChanceCard() const { return currentChanceCard; }
    Ref<UIRewardHeroBigCard> BigCard() const { return heroCard; }

    static void Describe(Type<UIRewardCasePanel>& type);

private:
    Routine ChanceCardAppear(bool withArrow);
    void FallCard(const Ref<UIRewardCardBase>& card, int i);
    void FlyOutTokensCard(const Ref<UIRewardHeroBigCard>& card);
    void ResetCard(const Ref<UIRewardCardBase>& card, const Ref<Rectangle>& at);

    List<Ref<UIRewardHeroChanceCard>> chanceCards;
    Ref<UIRewardHeroBigCard> heroCard;
    Ref<Rectangle> chanceCardPosition;
    Ref<Rectangle> startCardPosition;
    Ref<Rectangle> jumpHeroCardPosition;

    CaseData caseData;
    Ref<UIRewardHeroChanceCard> currentChanceCard;
    bool hasMainReward = false;
    Ref<UIRewardHeroCard> heroCardSmall;
};

}  // namespace nightjar
