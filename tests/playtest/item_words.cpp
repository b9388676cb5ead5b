#include "engine/content/content.h"
#include "meta/items/consumable_items.h"
#include "meta/items/player_inventory.h"
#include "playtest/vocabulary.h"

namespace nightjar::playtest {
namespace {

/// `give ITEM`: as if it had been bought, but for nothing.
void Give(Driver&, Words& words)
{
    const Ref<PlayerItem> item = Content::Load<PlayerItem>(words.Take("the item"));
    if (const Ref<PlayerMoneyItem> bag = item.As<PlayerMoneyItem>()) {
        bag->Appear();
    }
    PlayerInventory::Instance()->TakeItem(item, true);
}

const Commands kCommands{{"give", Give}};

}  // namespace
}  // namespace nightjar::playtest
