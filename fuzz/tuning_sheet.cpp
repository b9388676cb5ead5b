// The tuning sheet, as the content check reads it and as each kind of enemy is filled from it at every difficulty.
// The sheet is exported from a spreadsheet that anyone on the team may edit.

#include "units/tuning/tuning_sheet.h"
#include "engine/content/content.h"
#include "engine/content/library.h"
#include "fuzz/fuzz_game.h"
#include "units/tuning/data_collection.h"

#include <fmt/format.h>

#include <utility>

namespace nightjar {
namespace {

constexpr std::string_view kRows = "tuning/rows/";

/// The identifiers of a collection's rows, as content gives them.
List<std::string> RowIds(std::string_view collection)
{
    List<std::string> ids;
    const Node* definition = Content::GetLibrary().Definition(std::string(kRows) + std::string(collection));
    const Node* rows = definition ? definition->Find("dataArray") : nullptr;
    for (const Node& row : rows ? rows->items : std::vector<Node>()) {
        if (const Node* id = row.Find("id")) {
            ids.push_back(id->text);
        }
    }
    return ids;
}

template <class Collection>
void FillEveryRow(std::string_view name, std::string_view sheet)
{
    static const Ref<Collection> collection = Content::Load<Collection>(std::string(kRows) + std::string(name));
    static const List<std::string> ids = RowIds(name);
    auto parser = std::make_shared<GoogleDocParser>();
    parser->ParseData(sheet, ids);
    for (const std::string& id : ids) {
        const auto row = collection->GetDataByID(id);
        Require(static_cast<bool>(row), "content has every row");
        for (int difficulty = 0; difficulty < GoogleDocParser::kRowsPerTable; ++difficulty) {
            row->InitFromGoogleDocData(parser, difficulty);
        }
    }

    // What the content check says of the sheet.
    List<Ref<DataProvider>> rows;
    for (const std::string& id : ids) {
        rows.emplace_back(collection->GetDataByID(id));
    }
    Complaints complaints;
    TuningSheet::Check(rows, complaints);
}

}  // namespace
}  // namespace nightjar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace nightjar;
    FuzzGame();
    static bool othersBlank = false;
    if (!std::exchange(othersBlank, true)) {
        // The input stands in for the first variant, and the check would read every other one each time.
        for (int mode = 1; TuningSheet::Read(mode); ++mode) {
            Content::AddFile(fmt::format("tuning/{}.csv", TuningSheet::NameOf(mode)), "");
        }
    }
    const std::string sheet(reinterpret_cast<const char*>(data), size);
    Content::AddFile(fmt::format("tuning/{}.csv", TuningSheet::NameOf(0)), sheet);
    FillEveryRow<MovementDataCollection>("Movement", sheet);
    FillEveryRow<ShootingDataCollection>("Shooting", sheet);
    FillEveryRow<HearAlertDataCollection>("Hearing", sheet);
    FillEveryRow<BossPhasesDataCollection>("BossPhases", sheet);
    FillEveryRow<TargetingDataCollection>("Targeting", sheet);
    return 0;
}
