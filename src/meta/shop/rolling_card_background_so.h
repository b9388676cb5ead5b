#pragma once

#include "engine/content/asset.h"
#include "meta/items/player_item.h"

namespace nightjar {

class Sprite;

/// The backgrounds of item cards: by rarity, plain and rounded, and by kind of item.
class RollingCardBackgroundSO : public Asset {
public:
    /// The plain one. A fault for a rarity that is none of the four.
    Ref<Sprite> GetBackgroundFromRarity(PlayerItem::RarityType rarity) const;
    /// Despite its name, the rounded one; a reel shows its cards on these.
    Ref<Sprite> GetStraightBackgroundFromRarity(PlayerItem::RarityType rarity) const;
    /// By the kind of item; the default one for none.
    Ref<Sprite> GetCorrectBackgroundForItem(const PlayerItem* item) const;

    static void Describe(Type<RollingCardBackgroundSO>& type);

private:
    Ref<Sprite> greenBackground;
    Ref<Sprite> normalBackground;
    Ref<Sprite> epicBackground;
    Ref<Sprite> legendaryBackground;
    Ref<Sprite> greenBackgroundRounded;
    Ref<Sprite> normalBackgroundRounded;
    Ref<Sprite> epicBackgroundRounded;
    Ref<Sprite> legendaryBackgroundRounded;

    Ref<Sprite> perkBackground;
    Ref<Sprite> armorBackground;
    Ref<Sprite> weaponBackground;
    Ref<Sprite> moneyBackGround;
    Ref<Sprite> upgradeBackground;
    Ref<Sprite> consumablesBackground;
    Ref<Sprite> defaultBackground;
};

}  // namespace nightjar
