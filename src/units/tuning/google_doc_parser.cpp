#include "units/tuning/google_doc_parser.h"

#include "engine/text/number_text.h"
#include "engine/text/strings.h"
#include "foundation/logging/dlog.h"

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

}  // namespace

void GoogleDocParser::ParseData(std::string_view sourceData, const List<std::string>& possibleTables)
{
    const std::vector<std::string> lines = CleanLines(sourceData);
    for (const std::string& name : possibleTables) {
        if (const std::span<const std::string> rest = FromHeader(lines, name); !rest.empty()) {
            parsedData[name] = ParseTable(name, rest);
        }
    }
}

GoogleDocParser::TableData GoogleDocParser::ParseTable(std::string_view name, std::span<const std::string> lines)
{
    TableData table;
    List<ColumnData*> byIndex;  // null under a blank or repeated heading
    for (const std::string& cell : Split(lines.front(), ',')) {
        const std::string heading(Trim(cell));
        ColumnData* column = nullptr;
        if (table.Data.contains(heading)) {
            ReportFlaw(fmt::format("table '{}' has two columns '{}'", name, heading));
        } else if (!heading.empty()) {
            column = &(table.Data[heading] = {byIndex.Count(), List<std::string>(kRowsPerTable)});
        }
        byIndex.push_back(column);
    }

    const std::span<const std::string> rows = lines.subspan(1);
    const int rowCount = static_cast<int>(rows.size());
    const bool hasExtraRow = rowCount > kRowsPerTable && ParseInt(Split(rows[kRowsPerTable], ',').front());
    if (rowCount < kRowsPerTable || hasExtraRow) {
        ReportFlaw(fmt::format("table '{}' must have {} rows", name, kRowsPerTable));
    }

    for (int row = 0; row < std::min(rowCount, kRowsPerTable); ++row) {
        const List<std::string> cells = Split(rows[row], ',');
        for (int i = 0; i < cells.Count(); ++i) {
            if (byIndex.HasIndex(i) && byIndex[i]) {
                byIndex[i]->columnData[row] = cells[i];
            } else if (!cells[i].empty()) {
                ReportFlaw(fmt::format("'{}' in row {} of table '{}' is under no column", cells[i], row, name));
            }
        }
    }
    return table;
}

void GoogleDocParser::ReportFlaw(std::string flaw)
{
    DLog::Error("{}", flaw);
    flaws.push_back(std::move(flaw));
}

const GoogleDocParser::TableData* GoogleDocParser::FindTable(std::string_view tableName) const
{
    const auto found = parsedData.find(tableName);
    return found == parsedData.end() ? nullptr : &found->second;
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
