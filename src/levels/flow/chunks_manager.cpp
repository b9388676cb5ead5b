/*
 * Builds the JSON that accompanies the report of a level's outcome. The difficulty is a copy taken
 * in OnStart, while health, armor, weapon, perks and hero are read at the moment of the call, so a
 * caller must ask before it resets any of them.
 */
#include "levels/flow/chunks_manager.h"

#include "engine/content/type.h"
#include "engine/text/number_text.h"
#include "levels/flow/level_end_functions.h"
#include "levels/progression/level_manager.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_so.h"
#include "meta/items/player_inventory.h"
#include "meta/items/player_weapon.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"

#include <nlohmann/json.hpp>

namespace nightjar {
namespace {

constexpr int kIndent = 2;

/// The double that reads as the float does: 0.1, and not 0.10000000149.
nlohmann::ordered_json Shortest(float number)
{
    // The text has to be a valid JSON number, or parse throws.
    return nlohmann::ordered_json::parse(ToText(number)).get<double>();
}

}  // namespace

NIGHTJAR_CLASS(ChunksManager);

void ChunksManager::Describe(Type<ChunksManager>& type)
{
    type.Field("difficultyRef", &ChunksManager::difficultyRef).Required();
}

void ChunksManager::OnStart()
{
    difficulty = difficultyRef;
    // The getters still work on the disabled component, and they have to: LevelEndFunctions asks
    // for the report of a win after this event.
    LevelEndFunctions::Instance()->EventLevelEnd.Add(this, [this] { SetEnabled(false); });
}

nlohmann::ordered_json ChunksManager::GetChunkFinishedData() const
{
    const PlayerStatsHandler& stats = *GameConnector::PlayerStats();
    const PlayerInventory& inventory = *PlayerInventory::Instance();
    nlohmann::ordered_json data{
        {"health", Shortest(stats.Health())},
        {"armor", Shortest(stats.Armor())},
        {"weapon", inventory.CurrentWeapon()->ID()},
        {"weapon upgraded", inventory.HasWeaponUpgrade() ? 1 : 0},
        {"weaponList", inventory.CurrentWeapon()->ID()},
        {"difficulty", difficulty},
    };
    // The keys run Perk_0, Perk_1 and so on in the inventory's order. The ordered JSON keeps them
    // between the difficulty and the contract, and without perks there are no such keys.
    for (int position = 0; const auto& perk : inventory.GetTakenPerks()) {
        data["Perk_" + ToText(position++)] = perk->ID();
    }
    data["contract"] = LevelManager::Instance()->currentPackNumber;
    data["skin_name"] = HeroManager::Instance()->GetSelectedHero()->SkinName();
    return data;
}

nlohmann::ordered_json ChunksManager::GetChunkFailedData() const
{
    // A failure is described by the same fields as a win.
    return GetChunkFinishedData();
}

std::string ChunksManager::GetFinishedChunkString() const
{
    return GetChunkFinishedData().dump(kIndent);
}

std::string ChunksManager::GetFailedChunkString() const
{
    return GetChunkFailedData().dump(kIndent);
}

}  // namespace nightjar
