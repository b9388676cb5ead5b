#pragma once

#include "engine/base/list.h"
#include "meta/shop/purchase_model.h"

#include <string>

namespace nightjar {

/// What one reel spins through, which of it is the offered item, and how that is paid for.
class RouletteSlotData {
public:
    RouletteSlotData(List<std::string> itemIds, int correctIndex, PurchaseModel model)
        : itemIds(std::move(itemIds)), correctIndex(correctIndex), model(model)
    {}

    /// The decoys, then the offered item.
    const List<std::string>& ItemIds() const { return itemIds; }
    int CorrectIndex() const { return correctIndex; }
    PurchaseModel Model() const { return model; }

private:
    List<std::string> itemIds;
    int correctIndex = 0;
    PurchaseModel model = PurchaseModel::Free;
};

}  // namespace nightjar
