/*
 * Gathers the coin generators of the scene on waking, and describes two authored amounts for
 * kills.
 */
#include "meta/economy/money_manager.h"

#include "engine/content/type.h"
#include "foundation/scene/scene_utils.h"
#include "meta/pickups/imoney_generator.h"

namespace nightjar {

NIGHTJAR_CLASS(MoneyManager);
NIGHTJAR_CLASS(MoneyValueCalculator);

void MoneyManager::OnWake()
{
    // Found once, so a generator that is created later is not in the list.
    moneyGenerators = SceneUtils::FindInterfacesOfType<IMoneyGenerator>();
}

void MoneyValueCalculator::Describe(Type<MoneyValueCalculator>& type)
{
    type.Field("moneyPerEnemy", &MoneyValueCalculator::moneyPerEnemy);
    type.Field("moneyPerBoss", &MoneyValueCalculator::moneyPerBoss);
}

}  // namespace nightjar
