// What scripts can ask of the shop's roulette: the `offer` condition and `print offers`.

#include "engine/prefs/preferences.h"
#include "engine/scene/scenes.h"
#include "meta/items/player_item.h"
#include "meta/shop/rolling_slot.h"
#include "playtest/vocabulary.h"

#include <nlohmann/json.hpp>

namespace nightjar::playtest {
namespace {

constexpr std::string_view kCoins = "kCoins";

std::string_view NameOf(PurchaseModel model)
{
    switch (model) {
    case PurchaseModel::Free:
        return "free";
    case PurchaseModel::Money:
        return "coins";
    case PurchaseModel::WatchAd:
        return "advert";
    }
    return "?";
}

/// The reels on show, left to right.
List<Ref<RollingSlot>> Reels()
{
    List<Ref<RollingSlot>> reels = Scenes::FindAll<RollingSlot>();
    std::ranges::sort(reels, {}, [](const Ref<RollingSlot>& reel) { return reel->GetTransform().Position().x; });
    return reels;
}

bool AllStopped(const List<Ref<RollingSlot>>& reels)
{
    return !reels.empty() && std::ranges::all_of(reels, [](const Ref<RollingSlot>& reel) {
        return reel->StateOfRoll() == RollingSlot::RollingState::Finished;
    });
}

/// Each reel's item, how it is paid for and its price; a bought one has no item left.
nlohmann::ordered_json Offers()
{
    nlohmann::ordered_json reels = nlohmann::ordered_json::array();
    for (const Ref<RollingSlot>& reel : Reels()) {
        const Ref<PlayerItem> item = reel->ChosenCardItem();
        reels.push_back({{"item", item ? item->ID() : ""},
                         {"pay", NameOf(reel->ModelOfPurchse())},
                         {"cost", item ? item->GetShopCost() : 0}});
    }
    return {{"coins", Preferences::GetInt(kCoins)}, {"reels", std::move(reels)}};
}

/// `offer shown`: a roulette is up and every reel has stopped. `offer affordable`: and one of them sells its item for
/// no more coins than the wallet holds.
Condition Offer(Driver&, Words& words)
{
    const std::string what = words.Take("shown or affordable");
    if (what != "shown" && what != "affordable") {
        throw Failure("\"" + what + "\" is neither shown nor affordable");
    }
    return [affordable = what == "affordable"]() -> Finding {
        const List<Ref<RollingSlot>> reels = Reels();
        const bool shown = AllStopped(reels);
        const int coins = Preferences::GetInt(kCoins);
        const bool holds =
            shown && (!affordable || std::ranges::any_of(reels, [&](const Ref<RollingSlot>& reel) {
                const Ref<PlayerItem> item = reel->ChosenCardItem();
                return reel->ModelOfPurchse() == PurchaseModel::Money && item && item->GetShopCost() <= coins;
            }));
        return {holds, shown ? Offers().dump() : "no roulette has stopped"};
    };
}

nlohmann::ordered_json OffersReport(Driver&, Words&)
{
    return Offers();
}

const Conditions kConditions{{"offer", Offer}};
const Reports kReports{{"offers", OffersReport}};

}  // namespace
}  // namespace nightjar::playtest
