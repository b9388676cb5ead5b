/*
 * Keeps two sets of shop prices, the authored defaults and the ones in force, and answers price
 * look-ups from the latter. The set in force is filled by whichever comes first, a remote text
 * that parses or the first question, and a later good text still replaces it. The changed flag
 * records that it has been filled.
 */
#include "meta/economy/items_cost_data_so.h"

#include "engine/base/log.h"
#include "engine/content/json.h"
#include "engine/platform/device.h"

namespace nightjar {

NIGHTJAR_CLASS(ItemsCostDataSO);

void ItemCostData::Describe(Type<ItemCostData>& type)
{
    type.Field("id", &ItemCostData::id);
    type.Field("cost", &ItemCostData::cost);
}

void ItemsCostData::Describe(Type<ItemsCostData>& type)
{
    type.Field("data", &ItemsCostData::data);
}

std::optional<ItemCostData> ItemsCostData::GetCostDataById(std::string_view id) const
{
    // Takes the first record with exactly this id and returns a copy, so a duplicate further on
    // has no effect.
    const auto found = std::ranges::find(data, id, &ItemCostData::Id);
    return found == data.end() ? std::nullopt : std::optional(*found);
}

void ItemsCostDataSO::DataCollection::Describe(Type<DataCollection>& type)
{
    type.Field("WeaponsCostData", &DataCollection::WeaponsCostData);
    type.Field("PerksCostData", &DataCollection::PerksCostData);
    type.Field("UpgradesCostData", &DataCollection::UpgradesCostData);
    type.Field("ConsumableCostData", &DataCollection::ConsumableCostData);
}

std::optional<ItemCostData> ItemsCostDataSO::DataCollection::Find(std::string_view id) const
{
    for (const ItemsCostData* list : {&WeaponsCostData, &PerksCostData, &UpgradesCostData, &ConsumableCostData}) {
        if (std::optional<ItemCostData> record = list->GetCostDataById(id)) {
            return record;
        }
    }
    return std::nullopt;
}

void ItemsCostDataSO::Describe(Type<ItemsCostDataSO>& type)
{
    type.Field("defaultCostData", &ItemsCostDataSO::defaultCostData);
}

ItemCostData ItemsCostDataSO::GetCostDataById(std::string_view id)
{
    // Must precede the look-up, because the set in force starts out empty.
    CheckData();
    const std::optional<ItemCostData> record = currentCostData.Find(id);
    if (!record) {
        throw Fault(fmt::format("Can't find item by id! {}", id));
    }
    return *record;
}

void ItemsCostDataSO::FromJSON(std::string_view jsonString)
{
    // Starting from the authored prices, not those in force, drops whatever an earlier text
    // brought. Parsing into a copy means that a text that fails leaves the current prices as they
    // were.
    DataCollection remote = defaultCostData;
    if (const JsonResult result = FromJson(jsonString, remote); !result) {
        Log::Error("The remote item prices are ignored: {}", result.error);
        return;
    }
    // Without this the next CheckData could put the defaults over the new prices.
    changed = true;
    currentCostData = std::move(remote);
}

void ItemsCostDataSO::CheckData()
{
    if (!std::exchange(changed, true)) {
        currentCostData = defaultCostData;
    }
}

void ItemsCostDataSO::ToClipboard() const
{
    Device::CopyToClipboard(ToJson(defaultCostData));
}

}  // namespace nightjar
