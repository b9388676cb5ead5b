#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"

namespace nightjar {

class PlayerItem;

/// The items of one proposal, with room for variants of it.
class ProposalItems {
public:
    ProposalItems() = default;
    ProposalItems(const ProposalItems&) = default;
    ProposalItems& operator=(const ProposalItems&) = default;
    virtual ~ProposalItems() = default;

    virtual void Build(int itemsSize) = 0;
    virtual void AddVariant(Ref<PlayerItem> item) { variants.push_back(item); }
    /// Its first occurrence.
    virtual void RemoveVariant(Ref<PlayerItem> item) { variants.Remove(item); }

    const List<Ref<PlayerItem>>& Variants() const { return variants; }

private:
    List<Ref<PlayerItem>> variants;
};

/// The offer of a roulette: one item a reel, left to right. An entry may be empty while it is being filled.
class ShopItems : public ProposalItems {
public:
    ShopItems() = default;
    explicit ShopItems(int itemsSize) { ShopItems::Build(itemsSize); }

    /// That many empty entries.
    void Build(int size) override;

    int ItemsSize() const { return itemsSize; }
    Ref<PlayerItem> GetItem(int i) const { return items[i]; }
    void SetItem(int i, Ref<PlayerItem> item) { items[i] = item; }
    List<Ref<PlayerItem>> GetItems() const { return items; }
    bool Contains(const Ref<PlayerItem>& item) const { return item && items.Contains(item); }

    /// Lowest rarity first; equal ones keep their order.
    void Sort();

private:
    int itemsSize = 0;
    List<Ref<PlayerItem>> items;
};

}  // namespace nightjar
