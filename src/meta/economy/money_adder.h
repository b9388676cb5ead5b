#pragma once

#include "foundation/singletons/singleton_mono.h"

namespace nightjar {

class UICurrencyNode2;

/// The one way for play, items and cheats to credit coins and tokens. Coins found in a level are reported in one sum
/// at its end, and in a gem rush they are only counted, since its result screen pays them out.
class MoneyAdder : public SingletonMono<MoneyAdder> {
public:
    // Currency types. Any but the first means tokens.
    static constexpr int kCoins = 1;
    static constexpr int kTokens = 2;
    /// The place of coins that were picked up in the level.
    static constexpr std::string_view kInLevelPlace = "inlevel_money";

    /// Coins have arrived, and how many.
    Event<int> EventMoneyFlyIn;

    void AddGold(int moneyAmount, std::string_view place, int _type);
    /// Credits coins, after the coefficient.
    void AddGoldMultiplied(int moneyAmount, std::string_view place);
    /// A fraction is rounded up or down by chance, so two calls may differ.
    int GetMoneyIncreased(int moneyAmount) const;
    bool HasMoneyCoefficient() const;

    void SendGoldAnalyticsEvent();
    /// All the coins found in this level.
    int AnalyticsGoldTotal() const { return analyticsGoldTotal; }
    /// Redraws the token balance.
    void TextUpdate() const;

    static void Describe(Type<MoneyAdder>& type);

    float moneyCoefficient = 1;

private:
    Ref<UICurrencyNode2> currencyNode;
    Ref<UICurrencyNode2> currencyNodeToken;
    int analyticsGold = 0;  // found since the last report
    int analyticsGoldTotal = 0;
    int type = kCoins;  // of the latest credit
};

}  // namespace nightjar
