/*
 * Picks the sprite that goes behind an item card, by two separate routes. The rarity getters build
 * a list of four sprites and let ByRarity index it, while GetCorrectBackgroundForItem ignores
 * rarity and tests the item's class. The sprites are filled in from content through Describe, and
 * the getters only read them.
 */
#include "meta/shop/rolling_card_background_so.h"

#include "engine/base/fault.h"
#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "meta/items/consumable_items.h"
#include "meta/items/player_weapon.h"
#include "meta/items/player_weapon_upgrade.h"
#include "player/perks/player_perk.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(RollingCardBackgroundSO);

namespace {

template <class Sprites>
Ref<Sprite> ByRarity(PlayerItem::RarityType rarity, const Sprites& sprites)
{
    // The cast to an unsigned type turns a negative rarity into a huge index, so the single test
    // below catches both ends. With four sprites, 0 to 3 pass, while 4 and -1 throw.
    const auto index = static_cast<std::size_t>(rarity);
    if (index >= sprites.size()) {
        throw Fault(fmt::format("itemRarity {} is out of range", static_cast<int>(rarity)));
    }
    return sprites[index];
}

}  // namespace

void RollingCardBackgroundSO::Describe(Type<RollingCardBackgroundSO>& type)
{
    type.Field("greenBackground", &RollingCardBackgroundSO::greenBackground).Required();
    type.Field("normalBackground", &RollingCardBackgroundSO::normalBackground).Required();
    type.Field("epicBackground", &RollingCardBackgroundSO::epicBackground).Required();
    type.Field("legendaryBackground", &RollingCardBackgroundSO::legendaryBackground).Required();
    type.Field("greenBackgroundRounded", &RollingCardBackgroundSO::greenBackgroundRounded).Required();
    type.Field("normalBackgroundRounded", &RollingCardBackgroundSO::normalBackgroundRounded).Required();
    type.Field("epicBackgroundRounded", &RollingCardBackgroundSO::epicBackgroundRounded).Required();
    type.Field("legendaryBackgroundRounded", &RollingCardBackgroundSO::legendaryBackgroundRounded).Required();
    type.Field("perkBackground", &RollingCardBackgroundSO::perkBackground).Required();
    type.Field("armorBackground", &RollingCardBackgroundSO::armorBackground).Required();
    type.Field("weaponBackground", &RollingCardBackgroundSO::weaponBackground).Required();
    type.Field("moneyBackGround", &RollingCardBackgroundSO::moneyBackGround).Required();
    type.Field("upgradeBackground", &RollingCardBackgroundSO::upgradeBackground).Required();
    type.Field("consumablesBackground", &RollingCardBackgroundSO::consumablesBackground).Required();
    type.Field("defaultBackground", &RollingCardBackgroundSO::defaultBackground).Required();
}

Ref<Sprite> RollingCardBackgroundSO::GetBackgroundFromRarity(PlayerItem::RarityType rarity) const
{
    // The order of the sprites is the mapping: a rarity whose value is 2 gets epicBackground. A
    // change to the numbering of RarityType has to be matched here and in the rounded list.
    return ByRarity(rarity, std::array{greenBackground, normalBackground, epicBackground, legendaryBackground});
}

Ref<Sprite> RollingCardBackgroundSO::GetStraightBackgroundFromRarity(PlayerItem::RarityType rarity) const
{
    return ByRarity(rarity, std::array{greenBackgroundRounded, normalBackgroundRounded, epicBackgroundRounded,
                                       legendaryBackgroundRounded});
}

Ref<Sprite> RollingCardBackgroundSO::GetCorrectBackgroundForItem(const PlayerItem* item) const
{
    if (!item) {
        return defaultBackground;
    }
    // The first class that fits decides, and dynamic_cast also accepts classes derived from the
    // one named. A new kind that derives from one of these must therefore be tested before its
    // base.
    if (dynamic_cast<const PlayerPerk*>(item)) {
        return perkBackground;
    }
    if (dynamic_cast<const PlayerArmorItem*>(item)) {
        return armorBackground;
    }
    if (dynamic_cast<const PlayerWeapon*>(item)) {
        return weaponBackground;
    }
    if (dynamic_cast<const PlayerMoneyItem*>(item)) {
        return moneyBackGround;
    }
    if (dynamic_cast<const PlayerWeaponUpgrade*>(item)) {
        return upgradeBackground;
    }
    if (dynamic_cast<const PlayerHealthItem*>(item)) {
        return consumablesBackground;
    }
    // An item of a kind not tested above ends up here too, so a new kind still gets a background
    // before it has its own.
    return defaultBackground;
}

}  // namespace nightjar
