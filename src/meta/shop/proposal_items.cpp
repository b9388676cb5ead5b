#include "meta/shop/proposal_items.h"

#include "meta/items/player_item.h"

#include <algorithm>

namespace nightjar {

void ShopItems::Build(int size)
{
    itemsSize = size;
    items = List<Ref<PlayerItem>>(std::vector<Ref<PlayerItem>>(size));
}

void ShopItems::Sort()
{
    // An empty entry has no rarity; it goes last.
    const auto rank = [](const Ref<PlayerItem>& item) {
        return item ? static_cast<int>(item->Rarity()) : static_cast<int>(PlayerItem::RarityType::Legendary) + 1;
    };
    std::ranges::stable_sort(items, std::less{}, rank);
}

}  // namespace nightjar
