/*
 * Turns the publisher's loosely typed node into a plain struct, using the engine's content reader.
 * Describe ties each key to its member, and From starts with a default record, lets the reader
 * fill in what it finds and logs what it could not use.
 */
#include "services/config/remote_game_config.h"

#include "engine/base/log.h"
#include "engine/content/type.h"

namespace nightjar {

void RemoteGameConfig::Describe(Type<RemoteGameConfig>& type)
{
    // The names are the keys the settings arrive under, so renaming one here makes its value fall
    // back to the default.
    type.Field("meta_mode", &RemoteGameConfig::meta_mode);
    type.Field("hero_upgrades_cost", &RemoteGameConfig::hero_upgrades_cost);
    type.Field("items_cost", &RemoteGameConfig::items_cost);
    type.Field("range_circle_mode", &RemoteGameConfig::range_circle_mode);
    type.Field("reward_by_contracts", &RemoteGameConfig::reward_by_contracts);
    type.Field("difficulty_by_contracts", &RemoteGameConfig::difficulty_by_contracts);
    type.Field("floor_price_mode", &RemoteGameConfig::floor_price_mode);
    type.Field("shop_price_mode", &RemoteGameConfig::shop_price_mode);
    type.Field("money_in_shop", &RemoteGameConfig::money_in_shop);
    type.Field("adaptive_avg_per_level", &RemoteGameConfig::adaptive_avg_per_level);
    type.Field("adaptive_mode", &RemoteGameConfig::adaptive_mode);
    type.Field("adaptive_start_level", &RemoteGameConfig::adaptive_start_level);
    type.Field("levels_flow_index", &RemoteGameConfig::levels_flow_index);
}

RemoteGameConfig RemoteGameConfig::From(const Node& settings)
{
    // Unlike content, what a server sends must never stop the game.
    RemoteGameConfig config;
    // Problems gather here while the reading goes on, and are logged afterwards. A record that
    // holds just money_in_shop as 500 gives 500 there, with adaptive_start_level still 20.
    ContentErrors problems;
    Reader reader(problems, "game_settings");
    ReadValue(reader, settings, config);
    for (const std::string& problem : problems.Lines()) {
        Log::Error("{}", problem);
    }
    return config;
}

}  // namespace nightjar
