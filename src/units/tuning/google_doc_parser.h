#pragma once

#include "engine/base/list.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace nightjar {

/// Reads tables out of the tuning sheet, a spreadsheet exported with commas. A table is a header line that holds its
/// name, and under it one row for each difficulty. docs/enemies.md describes the format.
class GoogleDocParser {
public:
    struct ColumnData {
        int columnIndex = 0;
        /// One for each difficulty, blank where the row has none.
        List<std::string> columnData;
    };

    struct TableData {
        std::map<std::string, ColumnData, std::less<>> Data;
    };

    static constexpr int kRowsPerTable = 12;

    /// A table that the sheet lacks is simply absent. Whatever is malformed is logged and skipped.
    void ParseData(std::string_view sourceData, const List<std::string>& possibleTables);
    /// Empty if there is no such table, column or row.
    std::string_view GetValue(std::string_view tableName, std::string_view columnName, int rowIndex) const;

    /// Null if it is absent.
    const TableData* FindTable(std::string_view tableName) const;
    /// What is malformed in the tables that were asked for.
    const List<std::string>& Flaws() const { return flaws; }

    /// A table as the sheet gives it, and what is malformed in it.
    struct ReadTable {
        TableData table;
        List<std::string> flaws;
    };

private:
    void ReportFlaw(std::string flaw);

    std::map<std::string, std::shared_ptr<const ReadTable>, std::less<>> parsedData;
    List<std::string> flaws;
};

}  // namespace nightjar
