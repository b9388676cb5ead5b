#pragma once

#include "engine/scene/component.h"
#include "meta/shop/item_general_type.h"

namespace nightjar {

class ItemsCollection;
class PlayerInventory;
class PlayerItem;
class ShopItems;
class ShopItemsPool;

/// Draws the decoys that spin past on each reel before it stops on its item. A weapon or a perk shows at most once in
/// a proposal; armour, health and coins may come round again.
class ShopAlternativeItemsGiver : public Component {
public:
    /// Gathers the candidates of a new proposal: all that the hero does not hold, but what it offers.
    void PrepareForPossibleItemsForSlot(const ShopItems& shopItems);
    /// Fewer than asked for when the reel's kinds run out.
    List<Ref<PlayerItem>> GetPossibleItemsForSlot(int slotIndex, int itemsToGenerate);

    static void Describe(Type<ShopAlternativeItemsGiver>& type);

private:
    /// Each entry is an equal share of the draw of kinds.
    List<ItemGeneralType> GetAllItemTypesForSlot(int slotIndex) const;
    void TryAddItem(ItemGeneralType chosenType, List<ItemGeneralType>& typesForSlot,
                    List<Ref<PlayerItem>>& unlockedItems, List<Ref<PlayerItem>>& allItems) const;

    Ref<ItemsCollection> itemsCollection;
    Ref<ShopItemsPool> shopPool;
    Ref<PlayerInventory> inventory;
    List<Ref<PlayerItem>> availableItems;
};

}  // namespace nightjar
