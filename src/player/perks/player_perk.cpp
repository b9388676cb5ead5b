/*
 * Checks that a list of perks offers every kind, and keeps the one holder under which live perks
 * are placed. The holder is made on first demand and shared by all perks.
 */
#include "player/perks/player_perk.h"

#include "meta/items/player_inventory.h"
#include "player/perks/healing_perks.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(PerksHolder);

namespace {

// Compared with the class names, so each entry must match its class to the letter. A new kind is
// not checked until it is added here.
constexpr std::array kKinds{
    "AdditionalMoneyPerk", "ExtraHealPerLevelPerk", "FullArmorPerk", "HackPerk",
    "HealthRegenPerk",     "HideBodiesPerk",        "JammerPerk",    "SilencePerk",
    "SpeedUpPerk",         "VampirismPerk",         "ExtraLifePerk", "StealthPerk",
    "DisguisePerk",        "ReflectionPerk",
};

}  // namespace

void PlayerPerk::CheckEveryKindIn(const List<Ref<PlayerPerk>>& perks, std::string_view where, Complaints& complaints)
{
    std::set<std::string_view> kinds;
    bool health = false;
    bool armor = false;
    for (const Ref<PlayerPerk>& perk : perks) {
        // Empty entries and perks tied to a hero do not count as offers.
        if (!perk || perk->HeroSpecific()) {
            continue;
        }
        kinds.insert(perk->GetClass().name);
        if (const Ref<ExtraHealPerLevelPerk> heal = perk.As<ExtraHealPerLevelPerk>()) {
            (heal->HealsHealth() ? health : armor) = true;
        }
    }
    for (const std::string_view kind : kKinds) {
        if (!kinds.contains(kind)) {
            complaints.push_back(fmt::format("{} offers no {}", where, kind));
        }
    }
    // A list without any extra heal gets two complaints: the one for the missing kind above and
    // this one.
    if (!health || !armor) {
        complaints.push_back(fmt::format("{} needs an extra heal of health and one of armour", where));
    }
}

Ref<PerksHolder> PlayerPerk::GetOrInitHolder()
{
    // The holder is static, so it is tested on each call and made again if the reference is empty.
    if (!perksHolder) {
        perksHolder = Instantiate(PlayerInventory::Instance()->PerksHolderTemplate());
    }
    return perksHolder;
}

Ref<Transform> PlayerPerk::GetParent()
{
    return GetOrInitHolder()->GetTransform();
}

}  // namespace nightjar
