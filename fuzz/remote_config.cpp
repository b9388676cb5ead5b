// What the publisher's remote settings may hold, read as the game reads them: the record itself, the price tables
// that it carries as JSON, and its lists of numbers. A server's answer must never stop the game.

#include "engine/base/fault.h"
#include "engine/content/content.h"
#include "engine/content/yaml.h"
#include "fuzz/fuzz_game.h"
#include "meta/economy/items_cost_data_so.h"
#include "meta/economy/remote_numbers.h"
#include "meta/economy/upgrade_costs_so.h"
#include "services/config/remote_game_config.h"

namespace nightjar {
namespace {

template <class Table>
std::unique_ptr<Table> Fresh(std::string_view id)
{
    return std::unique_ptr<Table>(static_cast<Table*>(Content::Load<Table>(id)->Copy("fuzz").release()));
}

/// The tables that the core scene's remote settings fill, fresh for each input.
struct Tables {
    std::unique_ptr<ItemsCostDataSO> items = Fresh<ItemsCostDataSO>("economy/item_prices");
    std::unique_ptr<UpgradeCostsSO> stars = Fresh<UpgradeCostsSO>("economy/star_prices/Tokens");
};

/// Asks for every price, as the shop and the heroes do. An item that a remote list leaves out has no price, which is a
/// fault of the step that asked, as it is in the game.
void AskEveryPrice(Tables& tables)
{
    const ItemsCostDataSO::DataCollection& authored = tables.items->DefaultCostData();
    for (const ItemsCostData* list : {&authored.WeaponsCostData, &authored.PerksCostData, &authored.UpgradesCostData,
                                      &authored.ConsumableCostData}) {
        for (const ItemCostData& item : list->Data()) {
            try {
                tables.items->GetCostDataById(item.Id());
            } catch (const Fault&) {
            }
        }
    }
    for (const auto rarity : {HeroSO::RarityType::Normal, HeroSO::RarityType::Rare, HeroSO::RarityType::Legendary}) {
        for (int stars = -1; stars <= HeroSO::starsToMaster; ++stars) {
            tables.stars->GetUpgradeCost(rarity, stars);
            tables.stars->GetOnboardingCost(stars);
        }
    }
}

void ReadNumbers(std::string_view text)
{
    if (const std::optional<List<int>> numbers = ParseRemoteNumbers(text)) {
        Require(!numbers->empty(), "a list that reads has numbers");
    }
}

void ReadSettings(const std::string& text, Tables& tables)
{
    ContentErrors errors;
    const std::optional<Node> settings = ParseYaml(text, "game_settings", errors);
    if (!settings) {
        return;
    }
    const RemoteGameConfig config = RemoteGameConfig::From(*settings);
    tables.items->FromJSON(config.items_cost);
    tables.stars->FromJSON(config.hero_upgrades_cost);
    ReadNumbers(config.reward_by_contracts);
    ReadNumbers(config.difficulty_by_contracts);
}

}  // namespace
}  // namespace nightjar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace nightjar;
    FuzzGame();
    int mode = 0;
    const std::string text = TakeMode(data, size, mode);
    Tables tables;
    switch (mode % 4) {
    case 0:
        ReadSettings(text, tables);
        break;
    case 1:
        tables.items->FromJSON(text);
        break;
    case 2:
        tables.stars->FromJSON(text);
        break;
    default:
        ReadNumbers(text);
        break;
    }
    AskEveryPrice(tables);
    return 0;
}
