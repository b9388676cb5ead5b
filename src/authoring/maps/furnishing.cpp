/*
 * Turns a map's letters into placed things. `Furnish` walks the cells in reading order, and at
 * each free one with a template `Furnisher` tries the four fronts, keeps the best that fits and
 * claims its cells, so that later cells skip them. Position and yaw follow from the chosen block
 * and front. Once all things are known, a second pass lets `LineUp` centre single seats.
 */
#include "authoring/maps/furnishing.h"

#include "authoring/maps/floor_plan.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

/// With nothing else to go by, a prop shows the camera its front.
constexpr std::array kPreferredFronts{Compass::South, Compass::East, Compass::West, Compass::North};

// One way to place a thing: the cells it would fill and the side it would face.
struct Stance {
    CellBlock block;
    Compass front;
};

bool LooksSideways(Compass front)
{
    return front == Compass::East || front == Compass::West;
}

// Remembers which cells are claimed while the things are placed one by one. It keeps a reference
// to the map, which must outlive it.
class Furnisher {
public:
    explicit Furnisher(const LevelMap& map)
        : map(map), taken(map.Whole().last.column + 1, map.Whole().last.row + 1, false)
    {}

    bool IsTaken(Cell cell) const { return taken[cell]; }

    /// Claims the cells of the thing whose top left one this is.
    std::optional<Furnishing> Take(Cell cell)
    {
        const LegendEntry& entry = map.EntryAt(cell);
        const std::optional<Stance> stance = BestStance(cell, entry);
        if (!stance) {
            return std::nullopt;
        }
        for (const Cell covered : stance->block.Cells()) {
            taken.Set(covered, true);
        }

        // Seeded by the cell alone, so a change elsewhere on the map leaves this thing's template
        // and angle as they were. The template is drawn first, then the angle; swapping the two
        // would change both.
        RandomGenerator dice(HashText(fmt::format("{} {}", cell.column, cell.row)));
        const Node& use = entry.use->node;
        // `entry` is kept as a pointer, so the legend has to outlive the result.
        Furnishing thing{.entry = &entry,
                         .block = stance->block,
                         .front = stance->front,
                         .use = use.IsList() ? use.items[dice.Range(0, static_cast<int>(use.items.size()))] : use,
                         .position = MapToWorld(stance->block.Middle()),
                         .yaw = YawOf(stance->front)};
        if (entry.kind == CellKind::Prop) {
            thing.position += ShiftToWalls(*stance, entry);
            thing.yaw = entry.face == Facing::Anyhow ? dice.Range(0.0f, 360.0f) : thing.yaw;
        } else if (entry.kind == CellKind::Inset && LooksSideways(stance->front)) {
            // The sideways template is used unturned. Without one, the usual template gets the yaw
            // of east, whether the front is east or west.
            thing.use = entry.sideways ? entry.sideways->node : thing.use;
            thing.yaw = entry.sideways ? 0 : YawOf(Compass::East);
        }
        // Comes last because it overrides the yaws set above. `front` still tells which way was
        // chosen.
        if (entry.role != MapRole::None || entry.kind == CellKind::Cabin ||
            (entry.kind == CellKind::Inset && !LooksSideways(stance->front))) {
            thing.yaw = 0;
        }
        return thing;
    }

private:
    std::optional<Stance> BestStance(Cell cell, const LegendEntry& entry) const
    {
        std::optional<Stance> best;
        for (const Compass front : kPreferredFronts) {
            // The size is given as seen from the front, so it swaps when the thing looks sideways:
            // 2 by 1 facing east fills 1 column and 2 rows.
            const int columns = entry.size[LooksSideways(front) ? 1 : 0];
            const int rows = entry.size[LooksSideways(front) ? 0 : 1];
            const Stance stance{{cell, {cell.column + columns - 1, cell.row + rows - 1}}, front};
            // The cast needs `Facing` to number its fixed directions as `Compass` does. From
            // `FromWall` on, any front will do.
            const bool allowed = entry.face >= Facing::FromWall || entry.face == static_cast<Facing>(front);
            const bool fits = std::ranges::all_of(stance.block.Cells(), [&](Cell covered) {
                return map.LetterAt(covered) == map.LetterAt(cell) && !taken[covered];
            });
            // A later front has to be strictly better, so ties go to the earlier one in
            // `kPreferredFronts`.
            if (allowed && fits && (!best || Merit(stance, entry) > Merit(*best, entry))) {
                best = stance;
            }
        }
        return best;
    }

    float Merit(const Stance& stance, const LegendEntry& entry) const
    {
        const auto isBuilt = [this](Cell cell) { return map.IsBuilt(cell); };
        // A fraction rather than a count, so that a long side weighs no more than a short one.
        const auto share = [&](Compass side, auto matches) {
            const CellBlock beside = stance.block.Beside(side);
            return static_cast<float>(std::ranges::count_if(beside.Cells(), matches)) /
                   static_cast<float>(beside.Area());
        };
        if (entry.kind == CellKind::Inset) {
            // An inset wants to continue a wall, so it scores up to 2 for what is built to its
            // left and right.
            return share(RightOf(stance.front), isBuilt) + share(Opposite(RightOf(stance.front)), isBuilt);
        }
        const auto isWanted = [&](Cell cell) { return entry.toward.find(map.LetterAt(cell)) != std::string::npos; };
        const auto isBlocked = [this](Cell cell) { return !map.CanStandAt(cell); };
        // What the thing wants to face outweighs the rest: a chair at a desk that can't be stood
        // on gets 8 - 1 = 7, while one with its back to a wall and a free front gets 2.
        return 8 * share(stance.front, isWanted) + 2 * share(Opposite(stance.front), isBuilt) -
               share(stance.front, isBlocked) - share(stance.front, isBuilt);
    }

    /// Walls are thinner than their cells, so a prop moves back to touch the one behind it.
    Vec3 ShiftToWalls(const Stance& stance, const LegendEntry& entry) const
    {
        Vec3 shift;
        for (const Compass side : kCompassPoints) {
            // A prop that may face anyhow is drawn to every walled side: in a corner it moves both
            // ways, between two opposite walls the shifts cancel out. Others move only backwards,
            // and not at all if they have something to face.
            const bool wanted =
                entry.face == Facing::Anyhow || (side == Opposite(stance.front) && entry.toward.empty());
            const auto isBuilt = [this](Cell cell) { return map.IsBuilt(cell); };
            if (wanted && std::ranges::all_of(stance.block.Beside(side).Cells(), isBuilt)) {
                // With walls of 0.5 m in cells of 1 m, the gap to close is 0.25 m.
                shift += MapToWorld(Cell().Next(side).Middle()) * (1 - kWallThickness) / 2.0f;
            }
        }
        return shift;
    }

    const LevelMap& map;
    Grid<bool> taken;
};

/// A lone chair at a desk that is two cells wide moves to the desk's middle.
void LineUp(Furnishing& seat, const std::vector<Furnishing>& things, const LevelMap& map)
{
    const Cell ahead = seat.block.first.Next(seat.front);
    if (seat.block.Area() > 1 || seat.entry->toward.find(map.LetterAt(ahead)) == std::string::npos) {
        return;
    }
    for (const Furnishing& desk : things) {
        const CellBlock places = desk.block.Beside(Opposite(seat.front));
        // The other of the two cells along the desk. It must be free to stand on, or a second seat
        // may be there.
        const Cell other = places.first == seat.block.first ? places.last : places.first;
        const bool sitsHere = places.first == seat.block.first || places.last == seat.block.first;
        if (places.Area() == 2 && sitsHere && map.CanStandAt(other)) {
            // With places in columns 4 and 5, the seat goes to 4.5. Only the position changes; the
            // block stays the one cell.
            seat.position = MapToWorld(places.Middle());
        }
    }
}

}  // namespace

std::vector<Furnishing> Furnish(const LevelMap& map, ContentErrors& errors)
{
    std::vector<Furnishing> things;
    Furnisher furnisher(map);
    for (const Cell cell : map.Whole().Cells()) {
        const LegendEntry& entry = map.EntryAt(cell);
        if (!entry.use || furnisher.IsTaken(cell)) {
            continue;
        }
        if (std::optional<Furnishing> thing = furnisher.Take(cell)) {
            things.push_back(std::move(*thing));
        } else {
            // Nothing was claimed, so the cells that follow are still tried on their own and may
            // be reported too.
            map.Report(errors, cell, fmt::format("must fill {} by {} cells", entry.size[0], entry.size[1]));
        }
    }
    // Has to wait for the full list, since a desk below its chair is found after it. `LineUp`
    // reads blocks and writes positions, so the order of the seats doesn't matter.
    for (Furnishing& thing : things) {
        LineUp(thing, things, map);
    }
    return things;
}

}  // namespace nightjar
