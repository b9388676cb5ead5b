/*
 * Shows the first coins among a pile's children and sets their worth, making none itself. OnWake
 * collects the children in order before Generate runs over them. Generate visits each coin, shown
 * or not, so a later call can show more or fewer.
 */
#include "meta/pickups/money_pile.h"

#include "engine/scene/object.h"
#include "meta/pickups/coin_drop.h"

namespace nightjar {

NIGHTJAR_CLASS(MoneyPile);

void MoneyPile::Describe(Type<MoneyPile>& type)
{
    type.Field("moneyInfo", &MoneyPile::moneyInfo);
    type.Rule(&MoneyPile::CheckAuthoring);
}

void MoneyPile::CheckAuthoring(Complaints& complaints) const
{
    const auto isCoin = [](const Transform* child) { return static_cast<bool>(child->Get<CoinDrop>()); };
    if (!std::ranges::all_of(GetTransform().Children(), isCoin)) {
        complaints.push_back("every child of a pile must be a coin");
    }
    if (moneyInfo.count > GetTransform().ChildCount()) {
        complaints.push_back("the pile has fewer coins than its count");
    }
}

void MoneyPile::OnWake()
{
    for (const Transform* child : GetTransform().Children()) {
        coins.push_back(child->Get<CoinDrop>());
    }
    Generate(moneyInfo);
}

void MoneyPile::Generate(const MoneyGenerationInfo& info)
{
    for (int index = 0; index < coins.Count(); ++index) {
        // With 5 children and a count of 3, coins 0 to 2 show and 3 and 4 are switched off.
        coins[index]->GetObject().SetActive(index < info.count);
        coins[index]->moneyAmount = info.ValueOf(index);
    }
}

}  // namespace nightjar
