/*
 * Passes each economy question on to one of four tables, without arithmetic, caching or range
 * checks of its own. Tokens and energy use two tables of the same type, so their methods differ
 * just in the reference they ask.
 */
#include "meta/economy/assets_manager.h"

#include "meta/economy/contract_progressions.h"
#include "meta/economy/upgrade_costs_so.h"

namespace nightjar {

NIGHTJAR_CLASS(AssetsManager);

void AssetsManager::Describe(Type<AssetsManager>& type)
{
    // The getters use these references without a null test, so all four are required.
    type.Field("preset", &AssetsManager::preset).Required();
    type.Field("presetPowerCost", &AssetsManager::presetPowerCost).Required();
    type.Field("contractsRewardProgression", &AssetsManager::contractsRewardProgression).Required();
    type.Field("contractsDamageProgression", &AssetsManager::contractsDamageProgression).Required();
}

int AssetsManager::GetUpgradeCost(HeroSO::RarityType rarity, int level) const
{
    return preset->GetUpgradeCost(rarity, level);
}

int AssetsManager::GetOnboardingUpgradeCost(int level) const
{
    return preset->GetOnboardingCost(level);
}

int AssetsManager::GetUpgradePowerCost(HeroSO::RarityType rarity, int level) const
{
    return presetPowerCost->GetUpgradeCost(rarity, level);
}

int AssetsManager::GetOnboardingUpgradePowerCost(int level) const
{
    return presetPowerCost->GetOnboardingCost(level);
}

int AssetsManager::GetContractsReward(int linearIndex) const
{
    // Const covers this manager and not the table, whose first question may replace its list with
    // the publisher's.
    return contractsRewardProgression->GetContractsReward(linearIndex);
}

float AssetsManager::GetEnemyDamage(int linearIndex) const
{
    return contractsDamageProgression->GetEnemyDamage(linearIndex);
}

}  // namespace nightjar
