/*
 * Turns a block of text into grids of cell kinds and numbered rooms, and checks that the start can
 * reach the exit. Read runs the steps in order: letters become kinds through the legend, cabins
 * claim the walls beside them, rooms are flooded, and the way through is tested. The later steps
 * look letters up in the legend, so they run only if ReadRows has added no error. Their own errors
 * are reported but still leave a map.
 */
#include "authoring/maps/level_map.h"

#include "engine/text/strings.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

constexpr int kCabinDepth = 2;  // cells behind its doors

}  // namespace

LevelMap::LevelMap(int columns, int rows, Legend legend, SourceLine top)
    : legend(std::move(legend)),
      top(top),
      letters(columns, rows, '\0'),
      kinds(columns, rows, CellKind::Air),
      rooms(columns, rows, kNoRoom)
{}

std::optional<LevelMap> LevelMap::Read(const Node& text, Legend legend, ContentErrors& errors)
{
    std::vector<std::string> rows = Split(text.text, '\n');
    // Empty rows at the end are dropped, so a final newline does not count as a row. An empty row
    // between full ones stays, and ReadRows reports its width.
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    if (rows.empty()) {
        Reader(errors, "map").Mismatch(text, "rows of letters");
        return std::nullopt;
    }

    // The rows of a block of text begin on the line after its key.
    const SourceLine top{text.where.file, text.where.line + 1};
    LevelMap map(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()), std::move(legend), top);
    if (!map.ReadRows(rows, errors)) {
        return std::nullopt;
    }
    for (const Cell cell : map.Whole().Cells()) {
        // The legend is asked rather than `kinds`, because FitCabin marks the walls on either side
        // as Cabin too, and those must not be fitted in their turn.
        if (map.EntryAt(cell).kind == CellKind::Cabin) {
            map.FitCabin(cell, errors);
        }
    }
    map.FindRooms();
    map.CheckWayThrough(errors);
    return map;
}

bool LevelMap::IsBuilt(Cell cell) const
{
    return kinds[cell] == CellKind::Wall || kinds[cell] == CellKind::Inset || kinds[cell] == CellKind::Cabin;
}

bool LevelMap::CanStandAt(Cell cell) const
{
    const CellKind kind = kinds[cell];
    // Air is refused even if its entry is passable, and is tested first so that EntryAt, which
    // throws for a letter without an entry, is not asked about it.
    return kind == CellKind::Floor || kind == CellKind::Doorway || (kind != CellKind::Air && EntryAt(cell).passable);
}

std::optional<Cell> LevelMap::Find(MapRole role) const
{
    for (const Cell cell : Whole().Cells()) {
        if (EntryAt(cell).role == role) {
            return cell;
        }
    }
    return std::nullopt;
}

void LevelMap::Report(ContentErrors& errors, Cell cell, std::string_view problem) const
{
    errors.Add(LineOf(cell), fmt::format("map: '{}' at [{}, {}] {}", letters[cell], cell.column, cell.row, problem));
}

bool LevelMap::ReadRows(const std::vector<std::string>& rows, ContentErrors& errors)
{
    // The list may already hold errors from elsewhere, so success means that the count has not
    // grown, not that it is zero.
    const int errorsBefore = errors.TimesAdded();
    for (int row = 0; row < letters.Rows(); ++row) {
        const std::string& text = rows[row];
        if (std::ssize(text) != letters.Columns()) {
            errors.Add(LineOf({0, row}), fmt::format("map: this row has {} letters, but the first has {}", text.size(),
                                                     letters.Columns()));
            // Goes on to the next row, so that one reading reports every row of the wrong width.
            continue;
        }
        for (Cell cell{0, row}; cell.column < letters.Columns(); ++cell.column) {
            letters.Set(cell, text[cell.column]);
            if (legend.contains(text.substr(cell.column, 1))) {
                kinds.Set(cell, EntryAt(cell).kind);
            } else {
                Report(errors, cell, "is not in the legend");
            }
        }
    }
    return errors.TimesAdded() == errorsBefore;
}

// A cabin in column 5 needs Wall in columns 4 and 6 of its row, and Air in columns 4 to 6 of the
// two rows behind it. The cast holds because LegendEntry::Check lets a cabin face only North or
// South.
void LevelMap::FitCabin(Cell cell, ContentErrors& errors)
{
    const auto front = static_cast<Compass>(EntryAt(cell).face);
    const CellBlock frame{cell.Next(Compass::West), cell.Next(Compass::East)};
    // Two cabins cannot share a wall cell: the first turns it into Cabin, so the second finds no
    // Wall there.
    bool fits = kinds[frame.first] == CellKind::Wall && kinds[frame.last] == CellKind::Wall;
    CellBlock behind = frame;
    for (int depth = 0; depth < kCabinDepth; ++depth) {
        behind = behind.Beside(Opposite(front));
        fits = fits && std::ranges::all_of(behind.Cells(), [&](Cell in) { return kinds[in] == CellKind::Air; });
    }
    if (!fits) {
        Report(errors, cell,
               fmt::format("needs wall on both sides and {} rows of open air to its {}", kCabinDepth,
                           NameOf(Opposite(front))));
        return;
    }
    kinds.Set(frame.first, CellKind::Cabin);
    kinds.Set(frame.last, CellKind::Cabin);
}

void LevelMap::FindRooms()
{
    const auto isInRoom = [this](Cell cell) { return kinds[cell] == CellKind::Floor || kinds[cell] == CellKind::Prop; };
    for (const Cell cell : Whole().Cells()) {
        if (isInRoom(cell) && rooms[cell] == kNoRoom) {
            // The flood numbers the whole room at once, so its other cells are skipped when the
            // loop gets to them. The first room is 0, and roomCount ends one above the last
            // number.
            rooms.Flood(cell, roomCount++, isInRoom);
        }
    }
}

void LevelMap::CheckWayThrough(ContentErrors& errors) const
{
    const std::optional<Cell> start = Find(MapRole::Start);
    const std::optional<Cell> exit = Find(MapRole::Exit);
    if (!start) {
        errors.Add(top, "map: there is no start");
        return;
    }

    Grid<bool> reached(letters.Columns(), letters.Rows(), false);
    reached.Flood(*start, true, [this](Cell cell) { return CanStandAt(cell); });
    bool exitReached = false;
    for (const Cell cell : Whole().Cells()) {
        const LegendEntry& entry = EntryAt(cell);
        // One reached neighbour is enough, so the exit itself may be something that nobody can
        // stand at. With several exit cells, any of them will do; a map without one is not
        // reported.
        const auto isReached = [&](Compass way) { return reached[cell.Next(way)]; };
        if (entry.role == MapRole::Exit) {
            exitReached = exitReached || std::ranges::any_of(kCompassPoints, isReached);
        }
    }
    if (exit && !exitReached) {
        Report(errors, *exit, "cannot be reached from the start");
    }
}

}  // namespace nightjar
