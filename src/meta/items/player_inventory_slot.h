#pragma once

#include "engine/base/ref.h"

#include <string>

namespace nightjar {

class ItemsCollection;
class PlayerItem;

/// One place in the inventory. It holds an item's template, and saves it as its identifier under a key of its own.
class PlayerInventorySlot {
public:
    explicit PlayerInventorySlot(std::string key) : playerPrefKey(std::move(key)) {}
    virtual ~PlayerInventorySlot() = default;

    Ref<PlayerItem> GetItem() const { return item; }
    void SetItem(Ref<PlayerItem> newItem) { item = newItem; }

    void SaveID() const;
    std::string LoadID() const;
    void ClearID() const;
    void Clear();
    /// An identifier that the catalogue does not hold leaves the slot empty.
    virtual void Load(const ItemsCollection& collection) = 0;

private:
    Ref<PlayerItem> item;
    std::string playerPrefKey;
};

class PlayerWeaponSlot : public PlayerInventorySlot {
public:
    using PlayerInventorySlot::PlayerInventorySlot;
    void Load(const ItemsCollection& collection) override;
};

class PlayerPerkSlot : public PlayerInventorySlot {
public:
    using PlayerInventorySlot::PlayerInventorySlot;
    void Load(const ItemsCollection& collection) override;
};

class PlayerWeaponUpgradeSlot : public PlayerInventorySlot {
public:
    using PlayerInventorySlot::PlayerInventorySlot;
    void Load(const ItemsCollection& collection) override;
};

}  // namespace nightjar
