#pragma once

#include "meta/heroes/hero_so.h"
#include "services/config/remote_table.h"

namespace nightjar {

/// What stars cost in one currency: the authored prices, until the publisher sends its own. Entry s of a list is the
/// price of going from s stars to s + 1; a star that is not listed costs 0, which means that it is not for sale.
class UpgradeCostsSO : public RemoteTable {
public:
    struct RarityPreset {
        static void Describe(Type<RarityPreset>& type);

        HeroSO::RarityType rarity = HeroSO::RarityType::Normal;
        List<int> costs = List<int>(HeroSO::starsToMaster, 0);
    };

    /// Its fields are also the members of the publisher's "hero_upgrades_cost".
    struct Data {
        static void Describe(Type<Data>& type);

        List<RarityPreset> presets;
        List<int> onboardingCosts;
    };

    int GetUpgradeCost(HeroSO::RarityType rarity, int level) const;
    int GetOnboardingCost(int level) const;

    void FromJSON(std::string_view jsonString) override;
    /// Copies the authored prices in the form that the publisher takes.
    void ToClipboard() const;

    static void Describe(Type<UpgradeCostsSO>& type);

private:
    const Data& InForce() const { return changed ? currentCosts : defaultCosts; }

    Data defaultCosts;
    bool changed = false;
    Data currentCosts;
};

}  // namespace nightjar
