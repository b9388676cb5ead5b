#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class RemoteTable;
struct RemoteGameConfig;

enum class BossRewardMode { OneCase, ThreeCases };
enum class RangeCircleMode { OnlyForLongRange, OnlyForRanged, ForAll };
enum class ShopPriceMode { AllFree, AllForMoney, AllForAds, AllForMoneyAds };

/// Copies the publisher's game settings into statics for everyone to read. It does so each time it wakes, so a record
/// that was refreshed meanwhile takes effect with the next level. No value is checked: each reader guards its own
/// range.
class RemoteConfigInitter : public Component {
public:
    // Until the first copy these differ from the record's own defaults.
    static inline std::string contractRewardCosts;
    static inline std::string itemMoneyAmounts;  // no remote key fills it
    static inline std::string difficultyValues;
    static inline int floorPriceMode = 3;  // both hold a ShopPriceMode
    static inline int shopPriceMode = 1;
    static inline RangeCircleMode rangeCircleMode = RangeCircleMode::OnlyForLongRange;
    static inline BossRewardMode bossesRewardMode = BossRewardMode::ThreeCases;
    static inline std::string BossRewardConfigJson;
    static inline int CurrentAdaptiveModeIndex = 0;
    static inline int adaptiveStartLevel = 10;
    static inline int adaptiveAvgPerLevel = 2;
    static inline int levelsFlowIndex = 0;
    static inline int moneyInShop = 300;

    static void Describe(Type<RemoteConfigInitter>& type);

private:
    void OnWake() override;
    static void RemoteConfigInit(const RemoteGameConfig& config);
    void LoadJSONs(const RemoteGameConfig& config) const;

    Ref<RemoteTable> itemsCost;
    Ref<RemoteTable> heroesUpgradeCost;
};

}  // namespace nightjar
