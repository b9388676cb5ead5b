#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class IMoneyGenerator;

/// Knows everything in the level that can drop coins.
class MoneyManager : public Component {
private:
    void OnWake() override;

    List<Ref<IMoneyGenerator>> moneyGenerators;
};

/// The nominal worth of a kill. What an enemy really drops is set on its own loot.
class MoneyValueCalculator : public Component {
public:
    static void Describe(Type<MoneyValueCalculator>& type);

private:
    int moneyPerEnemy = 0;
    int moneyPerBoss = 10;
};

}  // namespace nightjar
