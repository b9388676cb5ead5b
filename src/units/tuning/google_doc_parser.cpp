#include "units/tuning/google_doc_parser.h"

#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "foundation/logging/dlog.h"

#include <deque>

namespace nightjar {
namespace {

constexpr std::string_view kBlankTail = ",,";
constexpr auto kNowhere = std::string_view::npos;

/// A spreadsheet quotes a number that has a decimal comma. An unclosed quote loses all that follows the last closed
/// one.
std::string Unquote(std::string_view line)
{
    std::string result;
    for (auto opening = line.find('"'); opening != kNowhere; opening = line.find('"')) {
        const auto closing = line.find('"', opening + 1);
        if (closing == kNowhere) {
            return result;
        }
        result += line.substr(0, opening);
        result += Replace(line.substr(opening + 1, closing - opening - 1), ",", ".");
        line.remove_prefix(closing + 1);
    }
    return result += line;
}

std::vector<std::string> CleanLines(std::string_view text)
{
    std::vector<std::string> lines;
    for (const std::string& line : Split(Replace(Replace(text, "\r\n", "\n"), "\r", "\n"), '\n')) {
        if (!line.starts_with(kBlankTail)) {
            lines.push_back(Unquote(std::string_view(line).substr(0, line.find(kBlankTail))));
        }
    }
    return lines;
}

/// The lines from the table's header on, or none. A cell that is the name wins over one that only contains it.
std::span<const std::string> FromHeader(std::span<const std::string> lines, std::string_view name)
{
    const auto mentionsName = [name](const std::string& line) { return Contains(line, name); };
    const auto isName = [name](const std::string& cell) { return Trim(cell) == name; };
    auto header = std::ranges::find_if(lines, [&](const std::string& line) {
        return mentionsName(line) && std::ranges::any_of(Split(line, ','), isName);
    });
    if (header == lines.end()) {
        header = std::ranges::find_if(lines, mentionsName);
    }
    return {header, lines.end()};
}

/// `lines` begins with the header, and runs to the sheet's end.
GoogleDocParser::ReadTable ParseTable(std::string_view name, std::span<const std::string> lines)
{
    GoogleDocParser::ReadTable read;
    GoogleDocParser::TableData& table = read.table;
    const auto flaw = [&read](std::string text) { read.flaws.push_back(std::move(text)); };
    List<GoogleDocParser::ColumnData*> byIndex;  // null under a blank or repeated heading
    for (const std::string& cell : Split(lines.front(), ',')) {
        const std::string heading(Trim(cell));
        GoogleDocParser::ColumnData* column = nullptr;
        if (table.Data.contains(heading)) {
            flaw(fmt::format("table '{}' has two columns '{}'", name, heading));
        } else if (!heading.empty()) {
            column = &(table.Data[heading] = {byIndex.Count(), List<std::string>(GoogleDocParser::kRowsPerTable)});
        }
        byIndex.push_back(column);
    }

    constexpr int kRows = GoogleDocParser::kRowsPerTable;
    const std::span<const std::string> rows = lines.subspan(1);
    const int rowCount = static_cast<int>(rows.size());
    const bool hasExtraRow = rowCount > kRows && ParseInt(Split(rows[kRows], ',').front());
    if (rowCount < kRows || hasExtraRow) {
        flaw(fmt::format("table '{}' must have {} rows", name, kRows));
    }

    for (int row = 0; row < std::min(rowCount, kRows); ++row) {
        const List<std::string> cells = Split(rows[row], ',');
        for (int i = 0; i < cells.Count(); ++i) {
            if (byIndex.HasIndex(i) && byIndex[i]) {
                byIndex[i]->columnData[row] = cells[i];
            } else if (!cells[i].empty()) {
                flaw(fmt::format("'{}' in row {} of table '{}' is under no column", cells[i], row, name));
            }
        }
    }
    return read;
}

/// A sheet's lines, and the tables that have been asked of it.
struct Sheet {
    std::string text;
    std::vector<std::string> lines;
    std::map<std::string, std::shared_ptr<const GoogleDocParser::ReadTable>, std::less<>> tables;  // null if absent
};

/// The tuning sheet is read for the checks of each kind of row as well as for play, the same text each time, so the
/// latest few sheets are kept with the tables read from them.
Sheet& SheetOf(std::string_view text)
{
    constexpr std::size_t kKept = 4;
    static std::deque<Sheet> sheets;  // the latest first
    const auto found = std::ranges::find(sheets, text, &Sheet::text);
    if (found != sheets.end()) {
        return *found;
    }
    if (sheets.size() == kKept) {
        sheets.pop_back();
    }
    return sheets.emplace_front(Sheet{.text = std::string(text), .lines = CleanLines(text)});
}

}  // namespace

void GoogleDocParser::ParseData(std::string_view sourceData, const List<std::string>& possibleTables)
{
    Sheet& sheet = SheetOf(sourceData);
    for (const std::string& name : possibleTables) {
        auto found = sheet.tables.find(name);
        if (found == sheet.tables.end()) {
            const std::span<const std::string> rest = FromHeader(sheet.lines, name);
            found =
                sheet.tables
                    .emplace(name, rest.empty() ? nullptr : std::make_shared<const ReadTable>(ParseTable(name, rest)))
                    .first;
        }
        if (const std::shared_ptr<const ReadTable>& read = found->second) {
            for (const std::string& flaw : read->flaws) {
                ReportFlaw(flaw);
            }
            parsedData[name] = read;
        }
    }
}

void GoogleDocParser::ReportFlaw(std::string flaw)
{
    DLog::Error("{}", flaw);
    flaws.push_back(std::move(flaw));
}

const GoogleDocParser::TableData* GoogleDocParser::FindTable(std::string_view tableName) const
{
    const auto found = parsedData.find(tableName);
    return found == parsedData.end() ? nullptr : &found->second->table;
}

std::string_view GoogleDocParser::GetValue(std::string_view tableName, std::string_view columnName, int rowIndex) const
{
    const TableData* table = FindTable(tableName);
    if (!table) {
        DLog::Error("AdaptiveEnemiesParser: Не получается найти таблицу {}", tableName);
        return {};
    }
    const auto column = table->Data.find(columnName);
    if (column == table->Data.end() || !column->second.columnData.HasIndex(rowIndex)) {
        return {};
    }
    return column->second.columnData[rowIndex];
}

}  // namespace nightjar
