/*
 * Answers what a star costs, by rarity or for onboarding heroes, from whichever price set is in
 * force. FromJSON swaps in a remote set as a whole and raises the changed flag, after which both
 * lookups read that set instead of the authored one.
 */
#include "meta/economy/upgrade_costs_so.h"

#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/platform/device.h"

namespace nightjar {

NIGHTJAR_CLASS(UpgradeCostsSO);

namespace {

int PriceAt(const List<int>& costs, int level)
{
    return costs.HasIndex(level) ? costs[level] : 0;
}

}  // namespace

void UpgradeCostsSO::RarityPreset::Describe(Type<RarityPreset>& type)
{
    type.Field("rarity", &RarityPreset::rarity);
    type.Field("costs", &RarityPreset::costs);
}

void UpgradeCostsSO::Data::Describe(Type<Data>& type)
{
    type.Field("presets", &Data::presets);
    type.Field("onboardingCosts", &Data::onboardingCosts);
}

void UpgradeCostsSO::Describe(Type<UpgradeCostsSO>& type)
{
    type.Field("defaultCosts", &UpgradeCostsSO::defaultCosts).Required();
}

int UpgradeCostsSO::GetUpgradeCost(HeroSO::RarityType rarity, int level) const
{
    const List<RarityPreset>& presets = InForce().presets;
    const auto preset = std::ranges::find(presets, rarity, &RarityPreset::rarity);
    // A rarity without a preset costs 0 as well, so a remote set that leaves one out takes its
    // stars off sale.
    return preset == presets.end() ? 0 : PriceAt(preset->costs, level);
}

int UpgradeCostsSO::GetOnboardingCost(int level) const
{
    return PriceAt(InForce().onboardingCosts, level);
}

void UpgradeCostsSO::FromJSON(std::string_view jsonString)
{
    // Parsed into a local first, so text that fails to parse leaves the prices in force untouched.
    Data remote;
    if (const JsonResult result = FromJson(jsonString, remote); !result) {
        Log::Error("The remote star prices are ignored: {}", result.error);
        return;
    }
    changed = true;
    currentCosts = std::move(remote);
}

void UpgradeCostsSO::ToClipboard() const
{
    Device::CopyToClipboard(ToJson(defaultCosts));
}

}  // namespace nightjar
