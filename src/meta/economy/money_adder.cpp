/*
 * Credits coins or tokens to one of two wallet nodes and keeps count of what is found in play.
 * AddGoldMultiplied scales the amount and hands it to AddGold, which decides between counting,
 * tracking and paying. Income from outside the level is tracked at once, while amounts found in it
 * gather in analyticsGold until SendGoldAnalyticsEvent reports them as one sum.
 */
#include "meta/economy/money_adder.h"

#include "foundation/random/random_values.h"
#include "levels/progression/level_manager.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {

NIGHTJAR_CLASS(MoneyAdder);

namespace {

// A coefficient between these counts as none.
constexpr float kLowestNeutral = 0.99f;
constexpr float kHighestNeutral = 1.01f;

}  // namespace

void MoneyAdder::Describe(Type<MoneyAdder>& type)
{
    type.Field("currencyNode", &MoneyAdder::currencyNode).Required();
    type.Field("currencyNodeToken", &MoneyAdder::currencyNodeToken).Required();
    type.Field("moneyCoefficient", &MoneyAdder::moneyCoefficient);
}

void MoneyAdder::AddGold(int moneyAmount, std::string_view place, int _type)
{
    type = _type;
    if (place == kInLevelPlace) {
        analyticsGold += moneyAmount;
        analyticsGoldTotal += moneyAmount;
        if (LevelManager::Instance()->GetLevelGameMode() == GameModeType::GemRush) {
            // In a gem rush the wallet is left alone, yet the event still goes out, so that the
            // feedback can show the coins.
            EventMoneyFlyIn.Raise(moneyAmount);
            return;
        }
    } else {
        // Tracked before the credit below, so the balance sent is the one before this income.
        OstrelWrapper::TrackSoftIncome(moneyAmount, currencyNode->GetCurrency(), std::string(place));
    }

    UICurrencyNode2& wallet = type == kCoins ? *currencyNode : *currencyNodeToken;
    wallet.AddCurrencyInstant(moneyAmount);
    wallet.Flew();
    if (type == kCoins) {
        EventMoneyFlyIn.Raise(moneyAmount);
    }
}

void MoneyAdder::AddGoldMultiplied(int moneyAmount, std::string_view place)
{
    AddGold(GetMoneyIncreased(moneyAmount), place, kCoins);
}

int MoneyAdder::GetMoneyIncreased(int moneyAmount) const
{
    return HasMoneyCoefficient() ? Helper::GetIntMultiplied(moneyAmount, moneyCoefficient) : moneyAmount;
}

bool MoneyAdder::HasMoneyCoefficient() const
{
    return moneyCoefficient < kLowestNeutral || moneyCoefficient > kHighestNeutral;
}

void MoneyAdder::SendGoldAnalyticsEvent()
{
    if (type != kCoins) {
        return;
    }
    // With 130 in the wallet and 30 of them unreported, the balance sent is 100.
    const int balanceBefore = currencyNode->GetCurrency() - analyticsGold;
    OstrelWrapper::TrackSoftIncome(analyticsGold, balanceBefore, std::string(kInLevelPlace));
    analyticsGold = 0;
}

void MoneyAdder::TextUpdate() const
{
    currencyNodeToken->TextUpdate(false);
}

}  // namespace nightjar
