/*
 * Applies a list of modifications to the weapon in the hero's hand, and lets one kind of upgrade
 * hand out a perk when it is bought.
 */
#include "meta/items/player_weapon_upgrade.h"

#include "engine/base/log.h"
#include "meta/items/player_inventory.h"
#include "player/perks/player_perk.h"
#include "player/weapons/modifications/weapon_modification_so.h"
#include "player/weapons/weapon_gameplay_controller.h"

namespace nightjar {

NIGHTJAR_CLASS(PlayerWeaponUpgrade);
NIGHTJAR_CLASS(PlayerWeaponToPerkUpgrade);

void PlayerWeaponUpgrade::Describe(Type<PlayerWeaponUpgrade>& type)
{
    type.Extends<PlayerItem>();
    type.Field("upgrades", &PlayerWeaponUpgrade::upgrades);
}

void PlayerWeaponUpgrade::Apply()
{
    // The live copy is modified and not the template, so the effect ends with that copy and the
    // upgrade must be applied again to a new one.
    const Ref<PlayerWeapon> weapon = PlayerInventory::Instance()->CurrentWeaponInstance();
    if (!weapon) {
        Log::Error("No weapon I can upgrade");
        return;
    }
    weapon->MyWeaponGameplay()->UpgradeWith(upgrades);
}

void PlayerWeaponUpgrade::CheckOn(const PlayerWeapon& weapon, Complaints& complaints) const
{
    // A weapon without a gameplay part draws no complaint here; PlayerWeapon already declares that
    // field as required.
    if (weapon.MyWeaponGameplay()) {
        weapon.MyWeaponGameplay()->CheckUpgrade(upgrades, complaints);
    }
}

void PlayerWeaponToPerkUpgrade::Describe(Type<PlayerWeaponToPerkUpgrade>& type)
{
    type.Extends<PlayerWeaponUpgrade>();
    type.Field("aditionalPerk", &PlayerWeaponToPerkUpgrade::aditionalPerk).Required();
}

void PlayerWeaponToPerkUpgrade::Bought()
{
    // The perk is bought, applied and saved in a perk slot of its own. Later levels restore it
    // from there, so applying the upgrade again does not grant it twice.
    PlayerInventory::Instance()->TakeItem(aditionalPerk, true);
}

}  // namespace nightjar
