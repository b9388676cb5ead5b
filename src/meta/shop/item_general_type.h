#pragma once

#include <optional>

namespace nightjar {

class PlayerItem;

/// What kind of thing a reel offers. An item is of a kind by its class.
enum class ItemGeneralType { Weapon, Perk, Health, Armor, Money, WeaponUpgrade };

/// None for an item of no kind that the shop knows.
std::optional<ItemGeneralType> GeneralTypeOf(const PlayerItem& item);

}  // namespace nightjar
