#pragma once

#include "engine/content/described.h"

namespace nightjar {

class ItemsCollection;
class PlayerItem;

/// When the item offer's coin price is raised above what the player holds.
struct CheatUpInfo {
    static void Describe(Type<CheatUpInfo>& type);

    List<int> LevesToCheatUp;   // the counter's values that raise it, in ascending order
    int AutoCheatUpPeriod = 0;  // after the last of them, every this many; 0 never
};

/// The two items of an offer; either may be none.
class BossRewardItemInfo {
public:
    BossRewardItemInfo(Ref<PlayerItem> itemForMoney, Ref<PlayerItem> itemForRewardedVideo)
        : forMoney(itemForMoney), forRewardedVideo(itemForRewardedVideo)
    {}

    Ref<PlayerItem> ItemForMoney() const { return forMoney; }
    Ref<PlayerItem> ItemForRewardedVideo() const { return forRewardedVideo; }

private:
    Ref<PlayerItem> forMoney;
    Ref<PlayerItem> forRewardedVideo;
};

/// Picks the locked items of an offer and prices the one for coins by what the player holds.
class BossRewardCalculator {
public:
    static constexpr std::string_view PREFS_CHEAT_COUNTER = "CheatCounter";

    BossRewardCalculator(Ref<ItemsCollection> items, CheatUpInfo settings);

    /// A weapon for the advert if one is locked, and another locked item for coins that has not been offered.
    BossRewardItemInfo GetBossRewardItemInfo(const List<Ref<PlayerItem>>& itemsExcluded) const;
    int GetRewardItemCost(int totalMoney) const;
    bool NeedCheatUp() const;
    static int CheatCostUp(int playerMoney);
    static int CheatCostDown(int playerMoney);
    static int RoundDownToHundreds(int numberToRound);

    static int CheatCounter();
    static void SetCheatCounter(int counter);

private:
    Ref<ItemsCollection> itemsCollection;
    CheatUpInfo cheatUpInfo;
};

}  // namespace nightjar
