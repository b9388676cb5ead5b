// The journal of a run that may be killed (`--journal FILE`), and `paid-for FILE`, which holds when the save that the
// next run found is a whole frame of that run, and no frame of it took coins for nothing.

#include "engine/content/json.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/scenes.h"
#include "meta/shop/shop_roulette.h"
#include "playtest/journal.h"
#include "playtest/vocabulary.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace nightjar::playtest {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kCoins = "kCoins";

Json SaveNow()
{
    Json save = Json::object();
    for (const auto& [key, value] : Preferences::All()) {
        save[key] = std::visit([](const auto& held) { return ToJsonValue(WriteValue(held)); }, value);
    }
    return save;
}

int CardsInFlight()
{
    int cards = 0;
    for (const Ref<ShopRoulette>& roulette : Scenes::FindAll<ShopRoulette>()) {
        cards += roulette->CardsInFlight();
    }
    return cards;
}

struct Entry {
    int frame = 0;
    int flying = 0;
    Json save;
};

/// The lines that are whole: a kill may have torn the last.
std::vector<Entry> ReadJournal(const std::string& path)
{
    std::vector<Entry> entries;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const Json parsed = Json::parse(line, nullptr, false);
        if (parsed.is_discarded() || !parsed.contains("save")) {
            break;
        }
        entries.push_back({parsed["frame"].get<int>(), parsed["flying"].get<int>(), parsed["save"]});
    }
    return entries;
}

int CoinsIn(const Json& save)
{
    return save.contains(kCoins) && save[kCoins].is_number_integer() ? save[kCoins].get<int>() : 0;
}

/// Whether anything but the coins differs.
bool ChangesMore(Json before, Json after)
{
    before.erase(kCoins);
    after.erase(kCoins);
    return before != after;
}

/// What is wrong with the step from one frame to the next, if anything. Coins go only with a card that sets off, or
/// with something else that the save records in the same frame; a card that arrives leaves its item in the save.
std::optional<std::string> FaultOfStep(const Entry& before, const Entry& after)
{
    const int spent = CoinsIn(before.save) - CoinsIn(after.save);
    if (CoinsIn(after.save) < 0) {
        return fmt::format("frame {} leaves {} coins", after.frame, CoinsIn(after.save));
    }
    if (spent > 0 && after.flying <= before.flying && !ChangesMore(before.save, after.save)) {
        return fmt::format("frame {} takes {} coins and saves nothing for them", after.frame, spent);
    }
    if (after.flying < before.flying && !ChangesMore(before.save, after.save)) {
        return fmt::format("a card arrives in frame {}, and the save has nothing new", after.frame);
    }
    return std::nullopt;
}

Condition PaidFor(Driver&, Words& words)
{
    const std::string path = words.Take("the journal");
    return [path]() -> Finding {
        const std::vector<Entry> entries = ReadJournal(path);
        if (entries.empty()) {
            return {true, ""};  // killed before its first frame, which would have stored the first change
        }
        for (std::size_t index = 1; index < entries.size(); ++index) {
            if (const std::optional<std::string> fault = FaultOfStep(entries[index - 1], entries[index])) {
                return {false, *fault};
            }
        }
        // The kill may have come after the last frame was stored and before it was written here, and then the save is
        // the frame after it, of which only the coins can be judged.
        const Json now = SaveNow();
        if (now != entries.back().save && CoinsIn(now) < 0) {
            return {false, fmt::format("the save holds {} coins", CoinsIn(now))};
        }
        return {true, ""};
    };
}

/// `print journal FILE`: how many frames it has, whether the save is its last, and the cards then in flight.
Json JournalReport(Driver&, Words& words)
{
    const std::vector<Entry> entries = ReadJournal(words.Take("the journal"));
    if (entries.empty()) {
        return {{"frames", 0}};
    }
    return {{"frames", entries.size()},
            {"last", entries.back().frame},
            {"whole", SaveNow() == entries.back().save},
            {"flying", entries.back().flying},
            {"coins", CoinsIn(entries.back().save)}};
}

const Conditions kConditions{{"paid-for", PaidFor}};
const Reports kReports{{"journal", JournalReport}};

}  // namespace

std::string JournalLine(int frame)
{
    return Json{{"frame", frame}, {"flying", CardsInFlight()}, {"save", SaveNow()}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace nightjar::playtest
