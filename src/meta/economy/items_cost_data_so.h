#pragma once

#include "services/config/remote_table.h"

#include <optional>

namespace nightjar {

/// An item's price in coins.
class ItemCostData {
public:
    ItemCostData() = default;
    ItemCostData(std::string id, int cost) : id(std::move(id)), cost(cost) {}

    /// Stands for no price.
    static ItemCostData DefaultValue() { return {"", -1}; }

    const std::string& Id() const { return id; }
    int Cost() const { return cost; }
    bool operator==(const ItemCostData&) const = default;

    static void Describe(Type<ItemCostData>& type);

private:
    std::string id;
    int cost = 0;
};

/// The prices of one kind of item.
class ItemsCostData {
public:
    ItemsCostData() = default;
    explicit ItemsCostData(List<ItemCostData> records) : data(std::move(records)) {}

    const List<ItemCostData>& Data() const { return data; }
    std::optional<ItemCostData> GetCostDataById(std::string_view id) const;

    static void Describe(Type<ItemsCostData>& type);

private:
    List<ItemCostData> data;
};

/// The shop's prices: the authored ones, until the publisher sends its own.
class ItemsCostDataSO : public RemoteTable {
public:
    /// Its fields are also the members of the publisher's "items_cost".
    struct DataCollection {
        /// From the first list that has it.
        std::optional<ItemCostData> Find(std::string_view id) const;

        static void Describe(Type<DataCollection>& type);

        ItemsCostData WeaponsCostData;
        ItemsCostData PerksCostData;
        ItemsCostData UpgradesCostData;
        ItemsCostData ConsumableCostData;
    };

    /// A fault for an item that has no price.
    ItemCostData GetCostDataById(std::string_view id);
    bool HasDefaultCost(std::string_view id) const { return defaultCostData.Find(id).has_value(); }
    const DataCollection& DefaultCostData() const { return defaultCostData; }

    /// A list that the text leaves out keeps its authored prices.
    void FromJSON(std::string_view jsonString) override;
    /// Puts the authored prices in force, if none are yet.
    void CheckData();
    /// Copies the authored prices in the form that the publisher takes.
    void ToClipboard() const;

    static void Describe(Type<ItemsCostDataSO>& type);

private:
    DataCollection defaultCostData;
    bool changed = false;
    DataCollection currentCostData;
};

}  // namespace nightjar
