/*
 * Supplies what all items have in common: authored fields, a shop price and an unlock mark in the
 * save. The price comes from the proposal manager, so the item holds none itself.
 */
#include "meta/items/player_item.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "engine/render/sprite.h"
#include "foundation/logging/dlog.h"
#include "meta/heroes/hero_so.h"
#include "meta/shop/proposal_manager.h"

namespace nightjar {

void PlayerItem::Describe(Type<PlayerItem>& type)
{
    type.Field("id", &PlayerItem::id).Required();
    type.Field("rarity", &PlayerItem::rarity);
    type.Field("heroSpecific", &PlayerItem::heroSpecific);
    type.Field("locItemName", &PlayerItem::locItemName);
    type.Field("locItemSubtitle", &PlayerItem::locItemSubtitle);
    type.Field("locItemDesc", &PlayerItem::locItemDesc);
    type.Field("sprite", &PlayerItem::sprite);
    type.Field("descriptionSprite", &PlayerItem::descriptionSprite);
}

Ref<Sprite> PlayerItem::GetSpecificHeroIcon() const
{
    // Only for an item that has a specific hero; the reference is not checked here.
    return heroSpecific->IconSprite();
}

int PlayerItem::GetShopCost() const
{
    return ProposalManager::Instance()->GetItemCost(*this);
}

void PlayerItem::Unlock() const
{
    // The key is the prefix with the identifier right behind it, so an item whose id changes loses
    // its unlock.
    Preferences::SetInt(UnlockedKey(), 1);
    DLog::Log("Unlock item : {}", id);
}

bool PlayerItem::IsUnlocked() const
{
    // An item without a specific hero counts as unlocked without a look at the save.
    return !heroSpecific || Preferences::GetInt(UnlockedKey()) == 1;
}

PlayerItemShopInfo PlayerItem::GetShopInfo() const
{
    return {.description = locItemDesc.Value(), .sprite = descriptionSprite};
}

}  // namespace nightjar
