#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class RowLayout;
class UIBetterThanText;
class UICurrencyAdder2D;
class UIRewardCardBase;
class UIRewardCardsBuilder;

/// Coins and tokens for a player who gives up a contract that he had come some way in. Near its end, in phase two,
/// the ranges are better.
class UIDeathScreenReward : public Component {
public:
    /// All has been paid.
    Event<> EventEnded;

    bool HasReward() const;
    bool IsPhaseTwo() const;
    /// Rounds an amount of coins down to one that looks meant.
    static int GetFixedReward(int reward);

    /// Draws the amounts and builds their cards.
    void Init();
    void Appear();

    static void Describe(Type<UIDeathScreenReward>& type);

private:
    struct Range {
        int min = 0;
        int max = 0;
    };

    void Check(Complaints& complaints) const;
    /// `luck`, from 0 to 1, sets both the coins and the share of players beaten.
    void Draw(float luck, Vec2 better, Range money, Range tokens);
    void BuildCards();
    Routine AppearRoutine();
    void Give(UIRewardCardBase& card);

    int phaseOneLevelsBeforeStart = 2;  // ordinary levels passed, at least
    int phaseTwoLevelsBeforeEnd = 1;    // ordinary levels left, at most
    Vec2 betterPhaseOne;                // per cent, low and high
    Vec2 betterPhaseTwo;
    int phaseOneMoneyMin = 0;
    int phaseOneMoneyMax = 0;
    int phaseOneTokensMin = 0;
    int phaseOneTokensMax = 0;
    int phaseTwoMoneyMin = 0;
    int phaseTwoMoneyMax = 0;
    int phaseTwoTokensMin = 0;
    int phaseTwoTokensMax = 0;

    Ref<RowLayout> cardsHolder;
    Ref<UIRewardCardsBuilder> rewardCardsBuilder;
    Ref<UICurrencyAdder2D> moneyAdder;
    Ref<UICurrencyAdder2D> tokensAdder;
    Ref<UIBetterThanText> betterThan;

    int rewardedMoney = 0;
    int rewardedTokens = 0;
    List<Ref<UIRewardCardBase>> cards;
};

}  // namespace nightjar
