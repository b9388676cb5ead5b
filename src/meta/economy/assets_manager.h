#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "meta/heroes/hero_so.h"

namespace nightjar {

class ContractDamageProgression;
class ContractRewardProgression;
class UpgradeCostsSO;

/// The one place to ask the economy's tables: what a star costs, what a contract pays and how hard its devices hit.
class AssetsManager : public SingletonMono<AssetsManager> {
public:
    // The price of the star after `level`, in tokens.
    int GetUpgradeCost(HeroSO::RarityType rarity, int level) const;
    int GetOnboardingUpgradeCost(int level) const;
    // The same in energy.
    int GetUpgradePowerCost(HeroSO::RarityType rarity, int level) const;
    int GetOnboardingUpgradePowerCost(int level) const;

    int GetContractsReward(int linearIndex) const;
    float GetEnemyDamage(int linearIndex) const;

    static void Describe(Type<AssetsManager>& type);

private:
    Ref<UpgradeCostsSO> preset;
    Ref<UpgradeCostsSO> presetPowerCost;
    Ref<ContractRewardProgression> contractsRewardProgression;
    Ref<ContractDamageProgression> contractsDamageProgression;
};

}  // namespace nightjar
