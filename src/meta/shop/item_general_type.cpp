/*
 * Sorts an item into a shop kind by its dynamic type, so a class derived from a listed one shares
 * that kind. The tests run in order and the first match wins.
 */
#include "meta/shop/item_general_type.h"

#include "meta/items/consumable_items.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/perks/player_perk.h"

namespace nightjar {

std::optional<ItemGeneralType> GeneralTypeOf(const PlayerItem& item)
{
    using enum ItemGeneralType;
    if (dynamic_cast<const PlayerWeapon*>(&item)) {
        return Weapon;
    }
    if (dynamic_cast<const PlayerPerk*>(&item)) {
        return Perk;
    }
    if (dynamic_cast<const PlayerHealthItem*>(&item)) {
        return Health;
    }
    if (dynamic_cast<const PlayerArmorItem*>(&item)) {
        return Armor;
    }
    if (dynamic_cast<const PlayerMoneyItem*>(&item)) {
        return Money;
    }
    if (dynamic_cast<const PlayerWeaponUpgrade*>(&item)) {
        return WeaponUpgrade;
    }
    // Callers must allow for this; CheckPrice looks for such an item among the consumables.
    return std::nullopt;
}

}  // namespace nightjar
