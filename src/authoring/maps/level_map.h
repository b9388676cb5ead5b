#pragma once

#include "authoring/maps/grid.h"
#include "authoring/maps/level_theme.h"

namespace nightjar {

/// A level's letters, with what the legend makes of each, and the rooms that they form.
class LevelMap {
public:
    static constexpr int kNoRoom = -1;

    /// Reports all that is wrong with the map. Gives nothing if its rows or letters cannot be made sense of.
    static std::optional<LevelMap> Read(const Node& text, Legend legend, ContentErrors& errors);

    CellBlock Whole() const { return letters.Whole(); }
    char LetterAt(Cell cell) const { return letters[cell]; }
    /// Only for a cell of the map.
    const LegendEntry& EntryAt(Cell cell) const { return legend.at(std::string(1, letters[cell])); }
    CellKind KindAt(Cell cell) const { return kinds[cell]; }
    /// A wall, or something that stands in the line of one.
    bool IsBuilt(Cell cell) const;
    bool CanStandAt(Cell cell) const;

    /// Rooms are numbered in reading order. Walls, doorways and insets part them and belong to none.
    int RoomAt(Cell cell) const { return rooms[cell]; }
    int RoomCount() const { return roomCount; }

    std::optional<Cell> Find(MapRole role) const;
    SourceLine LineOf(Cell cell) const { return {top.file, top.line + cell.row}; }
    /// Reports at the cell's row, quoting its letter and place.
    void Report(ContentErrors& errors, Cell cell, std::string_view problem) const;

private:
    LevelMap(int columns, int rows, Legend legend, SourceLine top);

    bool ReadRows(const std::vector<std::string>& rows, ContentErrors& errors);
    void FitCabin(Cell cell, ContentErrors& errors);
    void FindRooms();
    void CheckWayThrough(ContentErrors& errors) const;

    Legend legend;
    SourceLine top;
    Grid<char> letters;
    Grid<CellKind> kinds;
    Grid<int> rooms;
    int roomCount = 0;
};

}  // namespace nightjar
