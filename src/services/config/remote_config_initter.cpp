/*
 * Takes the publisher's settings on waking, turns them into a typed record, copies its plain
 * values into statics and hands its two JSON texts to the cost tables. Without settings the
 * statics keep what they held, apart from the boss reward text.
 */
#include "services/config/remote_config_initter.h"

#include "engine/content/type.h"
#include "publisher/publishers.h"
#include "services/config/remote_game_config.h"
#include "services/config/remote_table.h"

namespace nightjar {

NIGHTJAR_CLASS(RemoteConfigInitter);

void RemoteConfigInitter::Describe(Type<RemoteConfigInitter>& type)
{
    type.Field("itemsCost", &RemoteConfigInitter::itemsCost).Required();
    type.Field("heroesUpgradeCost", &RemoteConfigInitter::heroesUpgradeCost).Required();
}

void RemoteConfigInitter::OnWake()
{
    // Cleared on each wake, even when there are no settings, so no text is carried over from an
    // earlier level.
    BossRewardConfigJson.clear();
    if (const Node* settings = Publishers::A().GameSettings()) {
        const RemoteGameConfig config = RemoteGameConfig::From(*settings);
        RemoteConfigInit(config);
        LoadJSONs(config);
    }
}

void RemoteConfigInitter::RemoteConfigInit(const RemoteGameConfig& config)
{
    levelsFlowIndex = config.levels_flow_index;
    contractRewardCosts = config.reward_by_contracts;
    difficultyValues = config.difficulty_by_contracts;
    // Any number but 1 gives three cases. A record without the key holds 1 and so gives one case.
    bossesRewardMode = config.meta_mode == 1 ? BossRewardMode::OneCase : BossRewardMode::ThreeCases;
    CurrentAdaptiveModeIndex = config.adaptive_mode;
    adaptiveStartLevel = config.adaptive_start_level;
    adaptiveAvgPerLevel = config.adaptive_avg_per_level;
    moneyInShop = config.money_in_shop;
    floorPriceMode = config.floor_price_mode;
    shopPriceMode = config.shop_price_mode;
    // The enum is stored as an int, so a number that none of its names has, such as 7, arrives
    // unchanged.
    rangeCircleMode = static_cast<RangeCircleMode>(config.range_circle_mode);
}

void RemoteConfigInitter::LoadJSONs(const RemoteGameConfig& config) const
{
    // Empty is the record's default and leaves the table as it stands. The method is const, yet it
    // changes the tables behind the references.
    if (!config.items_cost.empty()) {
        itemsCost->FromJSON(config.items_cost);
    }
    if (!config.hero_upgrades_cost.empty()) {
        heroesUpgradeCost->FromJSON(config.hero_upgrades_cost);
    }
}

}  // namespace nightjar
