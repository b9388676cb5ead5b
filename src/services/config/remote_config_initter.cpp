#include "services/config/remote_config_initter.h"

#include "engine/content/type.h"
#include "publisher/publishers.h"
#include "services/config/remote_game_config.h"

namespace nightjar {

NIGHTJAR_CLASS(RemoteConfigInitter);

void RemoteConfigInitter::OnWake()
{
    BossRewardConfigJson.clear();
    if (const Node* settings = Publishers::A().GameSettings()) {
        const RemoteGameConfig config = RemoteGameConfig::From(*settings);
        RemoteConfigInit(config);
    }
}

void RemoteConfigInitter::RemoteConfigInit(const RemoteGameConfig& config)
{
    levelsFlowIndex = config.levels_flow_index;
    contractRewardCosts = config.reward_by_contracts;
    difficultyValues = config.difficulty_by_contracts;
    bossesRewardMode = config.meta_mode == 1 ? BossRewardMode::OneCase : BossRewardMode::ThreeCases;
    CurrentAdaptiveModeIndex = config.adaptive_mode;
    adaptiveStartLevel = config.adaptive_start_level;
    adaptiveAvgPerLevel = config.adaptive_avg_per_level;
    moneyInShop = config.money_in_shop;
    floorPriceMode = config.floor_price_mode;
    shopPriceMode = config.shop_price_mode;
    rangeCircleMode = static_cast<RangeCircleMode>(config.range_circle_mode);
}

}  // namespace nightjar
