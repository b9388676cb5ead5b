#pragma once

#include "engine/content/described.h"
#include "engine/content/node.h"

namespace nightjar {

/// The publisher's record "game_settings", under its own keys. content/publisher/default.yaml says what each means.
struct RemoteGameConfig {
    /// A key that is missing keeps its default. So does a value of the wrong type, which is logged.
    static RemoteGameConfig From(const Node& settings);

    static void Describe(Type<RemoteGameConfig>& type);

    int meta_mode = 1;
    std::string hero_upgrades_cost;
    std::string items_cost;
    int range_circle_mode = 0;
    std::string reward_by_contracts = "100,100,110,120,130,140,150,160,170";
    std::string difficulty_by_contracts;
    int floor_price_mode = 3;
    int shop_price_mode = 1;
    int money_in_shop = 300;
    int adaptive_avg_per_level = 1;
    int adaptive_mode = 0;
    int adaptive_start_level = 20;
    int levels_flow_index = 0;
};

}  // namespace nightjar
