#pragma once

#include "engine/content/asset.h"
#include "meta/economy/items_cost_data_so.h"

namespace nightjar {

/// Coins that an advert would have paid, up to a contract.
struct BossRewardAdGoldItem {
    static void Describe(Type<BossRewardAdGoldItem>& type);

    int MaxContract = 0;
    int GoldCount = 0;
};

class BossRewardAdGoldItems {
public:
    BossRewardAdGoldItems() = default;
    explicit BossRewardAdGoldItems(List<BossRewardAdGoldItem> rows) : items(std::move(rows)) {}

    const List<BossRewardAdGoldItem>& Items() const { return items; }

    static void Describe(Type<BossRewardAdGoldItems>& type);

private:
    List<BossRewardAdGoldItem> items;
};

/// A table for the publisher's console, which the game itself does not read.
class BossRewardAdGoldLevelsInfoSO : public Asset {
public:
    const BossRewardAdGoldItems& Data() const { return data; }
    void ToClipboard() const;

    static void Describe(Type<BossRewardAdGoldLevelsInfoSO>& type);

private:
    BossRewardAdGoldItems data;
};

/// One group of item prices, for the publisher's console.
class BossRewardProposalSO : public Asset {
public:
    const ItemsCostData& GetItemsCostData() const { return ItemsCostData; }
    void ToClipboard() const;

    static void Describe(Type<BossRewardProposalSO>& type);

private:
    nightjar::ItemsCostData ItemsCostData;
};

}  // namespace nightjar
