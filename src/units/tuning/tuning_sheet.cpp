/*
 * Reads the numbered tuning sheets, and checks them against the data rows. Each sheet is parsed
 * for the rows' tables; then the columns that a row lists are looked up, and their cells tested
 * against the type and need of the field. Complaints are passed up as lists, and the sheet's name
 * is put before them last.
 */
#include "units/tuning/tuning_sheet.h"

#include "engine/content/content.h"
#include "units/tuning/data_provider.h"
#include "units/tuning/sheet_export.h"

namespace nightjar::TuningSheet {
namespace {

bool IsUsable(std::string_view cell, const DataProvider::Column& column)
{
    // The field pointer only selects the type to parse; the value behind it is not read.
    const auto converts = [&]<class T>(T* /*field*/) {
        const std::optional<T> value = StringExt::Parse<T>(cell);
        // T() is zero or false, so under AboveZero a cell of 0 or -1 fails, and so does a false.
        return value && (column.need == DataProvider::Column::Need::Any || *value > T());
    };
    return std::visit(converts, column.field);
}

Complaints CheckTable(const GoogleDocParser& parser, DataProvider& row)
{
    const std::string& id = row.ID();
    const GoogleDocParser::TableData* table = parser.FindTable(id);
    // The id must head the first column: if it stands second in the header its index is 1, and the
    // table is refused.
    if (!table || !table->Data.contains(id) || table->Data.at(id).columnIndex != 0) {
        return {fmt::format("no header begins with '{}', or an earlier line has that as a cell", id)};
    }

    Complaints complaints;
    for (const DataProvider::Column& column : row.Columns()) {
        const auto found = table->Data.find(column.name);
        if (found == table->Data.end()) {
            complaints.push_back(fmt::format("table '{}' has no column '{}'", id, column.name));
            continue;
        }
        const List<std::string>& cells = found->second.columnData;
        // Only the first bad cell of a column is reported, and its place in the list is the row
        // number in the message.
        const auto bad = std::ranges::find_if(cells, [&](const std::string& cell) { return !IsUsable(cell, column); });
        if (bad != cells.end()) {
            complaints.push_back(
                fmt::format("'{}' in row {} of table '{}' cannot be '{}'", column.name, bad - cells.begin(), id, *bad));
        }
    }
    return complaints;
}

Complaints CheckVariant(std::string_view text, const List<Ref<DataProvider>>& rows)
{
    List<std::string> ids;
    for (const Ref<DataProvider>& row : rows) {
        ids.push_back(row->ID());
    }
    GoogleDocParser parser;
    parser.ParseData(text, ids);

    // Taken after ParseData, which is what collects the flaws.
    Complaints complaints = parser.Flaws();
    for (const Ref<DataProvider>& row : rows) {
        std::ranges::move(CheckTable(parser, *row), std::back_inserter(complaints));
    }
    return complaints;
}

}  // namespace

std::string NameOf(int mode)
{
    return fmt::format("{}_{}", GameConstants::AdaptiveDataFilename, mode);
}

std::optional<std::string> Read(int mode)
{
    return Content::ReadText(fmt::format("tuning/{}.csv", NameOf(mode)));
}

void Check(const List<Ref<DataProvider>>& rows, Complaints& complaints)
{
    int mode = 0;
    // The first gap ends the check: with sheets 0, 1 and 3 present, sheet 3 is not read.
    for (; const std::optional<std::string> text = Read(mode); ++mode) {
        for (const std::string& complaint : CheckVariant(*text, rows)) {
            complaints.push_back(fmt::format("{}: {}", NameOf(mode), complaint));
        }
    }
    if (mode == 0) {
        complaints.push_back(fmt::format("the sheet {} is missing", NameOf(0)));
    }
}

}  // namespace nightjar::TuningSheet
