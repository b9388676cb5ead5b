/*
 * Holds the game's items and finds them again by identifier. Weapons sit in entries with their
 * upgrades, perks and other items in lists of their own, and SlotItems and GetAllItems join these
 * into one list for the searches and for loading, saving and clearing. The lookups go through
 * their lists from the front and take the first match, so they rely on Check, which reports empty
 * entries, shared identifiers and absent prices while the content is being authored.
 */
#include "meta/items/items_collection.h"

#include "engine/content/type.h"
#include "foundation/random/random_picks.h"
#include "meta/economy/items_cost_data_so.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/perks/player_perk.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(ItemsCollection);

namespace {

// Each entry is dereferenced, so the list must hold no null. The result is a reference of its own
// and outlives a temporary list passed in.
template <class Item>
Ref<Item> FindById(const List<Ref<Item>>& items, std::string_view id)
{
    const auto found = std::ranges::find_if(items, [id](const Ref<Item>& item) { return item->ID() == id; });
    return found == items.end() ? nullptr : *found;
}

}  // namespace

void ItemsCollection::WeaponWithUpgrades::Describe(Type<WeaponWithUpgrades>& type)
{
    type.Field("weapon", &WeaponWithUpgrades::weapon).Required();
    type.Field("upgrades", &WeaponWithUpgrades::upgrades).Required();
}

void ItemsCollection::Describe(Type<ItemsCollection>& type)
{
    type.Field("itemsCostDataSO", &ItemsCollection::itemsCostDataSO).Required();
    type.Field("weapons", &ItemsCollection::weapons);
    type.Field("perks", &ItemsCollection::perks);
    type.Field("otherItems", &ItemsCollection::otherItems);
    type.Rule(&ItemsCollection::Check);
}

void ItemsCollection::Check(Complaints& complaints) const
{
    const List<Ref<PlayerItem>> items = GetAllItems();
    // The loops below use the prices and dereference every item, so the check stops here if either
    // is missing.
    if (!itemsCostDataSO || items.Contains(nullptr)) {
        complaints.emplace_back("the catalogue needs its prices, and an item in every entry");
        return;
    }
    for (const Ref<PlayerItem>& item : items) {
        // The lookup returns the first item with an identifier. If two are called "bow", the first
        // finds itself, the second finds the first and is reported. An item with an empty
        // identifier finds nothing and is reported too.
        if (GetItemById(item->ID()) != item) {
            complaints.push_back(fmt::format("two items have the identifier '{}'", item->ID()));
        }
        // A perk that belongs to a hero needs no price. A hero's weapon does, because only perks
        // are let off.
        const bool neverSold = item->HeroSpecific() && item.As<PlayerPerk>();
        if (!neverSold && !itemsCostDataSO->HasDefaultCost(item->ID())) {
            complaints.push_back(fmt::format("'{}' has no price", item->ID()));
        }
        const Ref<PlayerWeaponToPerkUpgrade> upgrade = item.As<PlayerWeaponToPerkUpgrade>();
        // The granted perk must be in the perks list itself, as that is where GetPerkById looks.
        if (upgrade && !perks.Contains(upgrade->GrantedPerk())) {
            complaints.push_back(fmt::format("the perk that '{}' grants is not listed", item->ID()));
        }
    }
    for (const WeaponWithUpgrades& entry : weapons) {
        if (entry.Upgrades().empty()) {
            complaints.push_back(fmt::format("'{}' needs an upgrade", entry.Weapon()->ID()));
        }
        for (const Ref<PlayerWeaponUpgrade>& upgrade : entry.Upgrades()) {
            // Each upgrade judges for itself whether it suits the weapon that it is listed under.
            upgrade->CheckOn(*entry.Weapon(), complaints);
        }
    }
}

const ItemsCollection::WeaponWithUpgrades* ItemsCollection::FindEntry(std::string_view weaponId) const
{
    const auto found =
        std::ranges::find_if(weapons, [&](const auto& entry) { return entry.Weapon()->ID() == weaponId; });
    // The pointer leads into the weapons list, so it holds only as long as that list is not
    // changed.
    return found == weapons.end() ? nullptr : &*found;
}

Ref<PlayerWeapon> ItemsCollection::GetWeaponById(std::string_view id) const
{
    const WeaponWithUpgrades* entry = FindEntry(id);
    return entry ? entry->Weapon() : nullptr;
}

Ref<PlayerWeapon> ItemsCollection::GetWeaponInArray(int index) const
{
    // With three weapons, index 4 gives the second one, as 4 % 3 is 1. The index must not be
    // negative. An empty list is caught first, since the remainder by zero is undefined.
    return weapons.empty() ? nullptr : weapons[index % weapons.Count()].Weapon();
}

Ref<PlayerWeaponUpgrade> ItemsCollection::GetWeaponUpgrade(Ref<PlayerWeapon> playerWeapon) const
{
    const List<Ref<PlayerWeaponUpgrade>> upgrades = GetWeaponUpgrades(playerWeapon);
    // An unlisted weapon and one without upgrades both end here as an empty list, which has
    // nothing to draw from.
    return upgrades.empty() ? nullptr : FrameworkExtensions::Random(upgrades);
}

List<Ref<PlayerWeaponUpgrade>> ItemsCollection::GetWeaponUpgrades(Ref<PlayerWeapon> playerWeapon) const
{
    const WeaponWithUpgrades* entry = FindEntry(playerWeapon->ID());
    return entry ? entry->Upgrades() : List<Ref<PlayerWeaponUpgrade>>();
}

Ref<PlayerWeaponUpgrade> ItemsCollection::GetUpgradesById(std::string_view id) const
{
    for (const WeaponWithUpgrades& entry : weapons) {
        if (const Ref<PlayerWeaponUpgrade> upgrade = FindById(entry.Upgrades(), id)) {
            return upgrade;
        }
    }
    return {};
}

Ref<PlayerPerk> ItemsCollection::GetPerkById(std::string_view id) const
{
    return FindById(perks, id);
}

// Leaves out otherItems, so Load, Save and Clear pass those by; GetAllItems adds them for the
// lookups.
List<Ref<PlayerItem>> ItemsCollection::SlotItems() const
{
    List<Ref<PlayerItem>> items;
    for (const WeaponWithUpgrades& entry : weapons) {
        items.emplace_back(entry.Weapon());
        items.insert(items.end(), entry.Upgrades().begin(), entry.Upgrades().end());
    }
    items.insert(items.end(), perks.begin(), perks.end());
    return items;
}

List<Ref<PlayerItem>> ItemsCollection::GetAllItems() const
{
    List<Ref<PlayerItem>> items = SlotItems();
    items.insert(items.end(), otherItems.begin(), otherItems.end());
    return items;
}

Ref<PlayerItem> ItemsCollection::GetItemById(std::string_view itemId) const
{
    // An empty identifier means no item, and is answered without building the list.
    return itemId.empty() ? nullptr : FindById(GetAllItems(), itemId);
}

List<Ref<PlayerItem>> ItemsCollection::FromInstancedToTemplates(const List<Ref<PlayerItem>>& itemsInstance) const
{
    List<Ref<PlayerItem>> templates;
    for (const Ref<PlayerItem>& item : itemsInstance) {
        // Nulls and items that are not in the catalogue are skipped, so the result can be shorter
        // than the input and positions need not match. From a listed bow, a null and an unlisted
        // axe, one template comes back.
        if (const Ref<PlayerItem> original = item ? GetItemById(item->ID()) : nullptr) {
            templates.push_back(original);
        }
    }
    return templates;
}

int ItemsCollection::GetItemCost(std::string_view id) const
{
    const ItemCostData record = itemsCostDataSO->GetCostDataById(id);
    // The default record counts as having no price, so a cost of 0 can also mean that the table
    // has no entry of its own for the item.
    return record == ItemCostData::DefaultValue() ? 0 : record.Cost();
}

void ItemsCollection::Load() const
{
    std::ranges::for_each(SlotItems(), &PlayerItem::LoadInfo);
}

void ItemsCollection::Save() const
{
    std::ranges::for_each(SlotItems(), &PlayerItem::SaveInfo);
}

void ItemsCollection::Clear() const
{
    std::ranges::for_each(SlotItems(), &PlayerItem::ClearInfo);
}

}  // namespace nightjar
