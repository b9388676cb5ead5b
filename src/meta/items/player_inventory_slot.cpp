/*
 * Moves a slot's content between memory and the preferences, where just the item's identifier is
 * kept and the template is found again through the collection.
 */
#include "meta/items/player_inventory_slot.h"

#include "engine/prefs/preferences.h"
#include "meta/items/items_collection.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/perks/player_perk.h"

namespace nightjar {

void PlayerInventorySlot::SaveID() const
{
    // An empty slot overwrites its key with empty text; the key itself is removed only by ClearID.
    Preferences::SetText(playerPrefKey, item ? item->ID() : std::string());
}

std::string PlayerInventorySlot::LoadID() const
{
    return Preferences::GetText(playerPrefKey);
}

void PlayerInventorySlot::ClearID() const
{
    Preferences::Delete(playerPrefKey);
}

void PlayerInventorySlot::Clear()
{
    ClearID();
    item = nullptr;
}

void PlayerWeaponSlot::Load(const ItemsCollection& collection)
{
    // Each kind of slot asks the collection for its own kind, so a weapon's identifier is looked
    // up among weapons alone.
    SetItem(collection.GetWeaponById(LoadID()));
}

void PlayerPerkSlot::Load(const ItemsCollection& collection)
{
    SetItem(collection.GetPerkById(LoadID()));
}

void PlayerWeaponUpgradeSlot::Load(const ItemsCollection& collection)
{
    SetItem(collection.GetUpgradesById(LoadID()));
}

}  // namespace nightjar
