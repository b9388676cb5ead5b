#pragma once

#include "meta/pickups/imoney_generator.h"

namespace nightjar {

class CoinDrop;

/// A heap whose coins are its children, of which it shows the first so many.
class MoneyPile : public Component, public IMoneyGenerator {
public:
    void Generate(const MoneyGenerationInfo& info) override;

    static void Describe(Type<MoneyPile>& type);

private:
    void OnWake() override;
    void CheckAuthoring(Complaints& complaints) const;

    MoneyGenerationInfo moneyInfo;
    List<Ref<CoinDrop>> coins;
};

}  // namespace nightjar
