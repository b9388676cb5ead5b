/*
 * Turns a map of cells into rectangles and edges in metres. The constructor cuts each cell into
 * nine patches and labels each with a room's number, wall or air; all else reads only that grid.
 * `Cover` merges patches that pass a test into areas, and `Trace` follows the border between two
 * kinds of patch. The public methods differ just in the tests that they pass to these two.
 */
#include "authoring/maps/floor_plan.h"

namespace nightjar {
namespace {

constexpr int kStrips = 3;
constexpr int kAir = -1;
constexpr int kWall = -2;

bool IsWall(int content)
{
    return content == kWall;
}

bool IsAir(int content)
{
    return content == kAir;
}

bool IsRoom(int content)
{
    return content >= 0;
}

/// Where a strip begins, in cells.
float StripStart(int strip)
{
    // Cell 1 has its strips begin at 0.5, 0.75 and 1.25, and cell 2 begins at 1.5, so they are
    // 0.25, 0.5 and 0.25 m wide.
    constexpr std::array kOffsets{-0.5f, -kWallThickness / 2, kWallThickness / 2};
    const int cell = strip / kStrips;
    return static_cast<float>(cell) + kOffsets[strip % kStrips];
}

Area AreaOf(const CellBlock& patches)
{
    // Rows count down the map while z grows up it, so the least z comes from the row after the
    // last, negated. Patch row 3 spans z from -0.75 to -0.5.
    return {{StripStart(patches.first.column), -StripStart(patches.last.row + 1)},
            {StripStart(patches.last.column + 1), -StripStart(patches.first.row)}};
}

/// `offset` says which of the cell's nine patches is meant: each of its parts is -1, 0 or 1.
bool IsWallPatch(const LevelMap& map, Cell cell, Cell offset)
{
    if (map.KindAt(cell) != CellKind::Wall) {
        return false;
    }
    // A patch at a side repeats one neighbour and so needs just that one built. A patch at a
    // corner needs both sides and the diagonal, or a bend in a wall would fill out into a block.
    // The middle patch asks only about its own cell.
    const std::array neighbours{Cell{cell.column + offset.column, cell.row}, Cell{cell.column, cell.row + offset.row},
                                Cell{cell.column + offset.column, cell.row + offset.row}};
    return std::ranges::all_of(neighbours, [&](Cell neighbour) { return map.IsBuilt(neighbour); });
}

int NearestOpenSpace(const LevelMap& map, Cell cell, Cell offset)
{
    int nearest = 0;
    float least = kInfinity;
    const CellBlock around{{cell.column - 1, cell.row - 1}, {cell.column + 1, cell.row + 1}};
    for (const Cell other : around.Cells()) {
        const bool isAir = map.KindAt(other) == CellKind::Air;
        const float tieBreak = isAir ? 0.01f : 0;
        // 0.375 is the middle of an outer strip, which runs from 0.25 to 0.5. The tie-break lets a
        // room win over air that is equally far away.
        const float distance = Distance(cell.Middle() + offset.Middle() * 0.375f, other.Middle()) + tieBreak;
        if ((isAir || map.RoomAt(other) != LevelMap::kNoRoom) && distance < least) {
            least = distance;
            nearest = isAir ? kAir : map.RoomAt(other);
        }
    }
    return nearest;
}

CellBlock Joined(const CellBlock& a, const CellBlock& b)
{
    return {{std::min(a.first.column, b.first.column), std::min(a.first.row, b.first.row)},
            {std::max(a.last.column, b.last.column), std::max(a.last.row, b.last.row)}};
}

/// Grows a block as far as it can go towards each side in turn.
template <class IsFree>
CellBlock Grow(Cell seed, const std::array<Compass, 4>& sides, IsFree isFree)
{
    // Takes the seed as free without testing it. The order of the sides matters: a side that has
    // grown makes the next one test a longer row.
    CellBlock block{seed, seed};
    for (const Compass side : sides) {
        while (std::ranges::all_of(block.Beside(side).Cells(), isFree)) {
            block = Joined(block, block.Beside(side));
        }
    }
    return block;
}

}  // namespace

// Air is the grid's blank, so cells of air need no work here, and patches beyond the map read as
// air too. `Trace` relies on that to find faces at the very edge of the map.
FloorPlan::FloorPlan(const LevelMap& map)
    : patches((map.Whole().last.column + 1) * kStrips, (map.Whole().last.row + 1) * kStrips, kAir)
{
    for (const Cell patch : patches.Whole().Cells()) {
        const Cell cell{patch.column / kStrips, patch.row / kStrips};
        const Cell offset{patch.column % kStrips - 1, patch.row % kStrips - 1};
        if (map.RoomAt(cell) != LevelMap::kNoRoom) {
            patches.Set(patch, map.RoomAt(cell));
        } else if (map.KindAt(cell) != CellKind::Air) {
            patches.Set(patch, IsWallPatch(map, cell, offset) ? kWall : NearestOpenSpace(map, cell, offset));
        }
    }
}

List<Area> FloorPlan::WallAreas() const
{
    return Cover(IsWall, true);
}

List<Area> FloorPlan::RoomAreas(int room) const
{
    // Without overlap, no part of a floor is covered twice.
    return Cover([room](int content) { return content == room; }, false);
}

List<Area> FloorPlan::GroundAreas() const
{
    return Cover(std::not_fn(IsAir), true);
}

List<Edge> FloorPlan::InnerFaces() const
{
    return Trace(IsWall, IsRoom);
}

List<Edge> FloorPlan::OuterFaces() const
{
    return Trace(IsWall, IsAir);
}

List<Edge> FloorPlan::Rim() const
{
    return Trace(std::not_fn(IsAir), IsAir);
}

// The test must reject air: that is what stops the growth at the edge of the map, where `done`
// reads as false.
List<Area> FloorPlan::Cover(const Test& covers, bool mayOverlap) const
{
    using enum Compass;
    List<Area> areas;
    Grid<bool> done(patches.Columns(), patches.Rows(), false);
    const auto isFree = [&](Cell patch) { return covers(patches[patch]) && (mayOverlap || !done[patch]); };
    for (const Cell seed : patches.Whole().Cells()) {
        // `done` is asked separately because `isFree` ignores it when areas may overlap. A block
        // may then grow across finished patches, but none starts from one.
        if (done[seed] || !isFree(seed)) {
            continue;
        }
        // Growing sideways first and lengthways first can give different blocks from one seed, as
        // where two walls cross. The larger stays, counted in patches, and the wide one wins a
        // tie.
        const CellBlock wide = Grow(seed, {East, West, South, North}, isFree);
        const CellBlock tall = Grow(seed, {South, North, East, West}, isFree);
        const CellBlock block = wide.Area() >= tall.Area() ? wide : tall;
        for (const Cell patch : block.Cells()) {
            done.Set(patch, true);
        }
        areas.push_back(AreaOf(block));
    }
    return areas;
}

List<Edge> FloorPlan::Trace(const Test& isInside, const Test& isInFront) const
{
    List<Edge> edges;
    const std::vector<Cell> all = patches.Whole().Cells();
    for (const Compass front : kCompassPoints) {
        // Left and right as someone sees them who looks at the face.
        const Compass left = RightOf(front);
        const Compass right = Opposite(left);
        const auto hasFace = [&](Cell patch) {
            return isInside(patches[patch]) && isInFront(patches[patch.Next(front)]);
        };
        // No patch beyond the end means that the face turns away, an outer corner. If there is one
        // and the patch before it is filled too, the wall turns towards the viewer, an inner
        // corner. Otherwise the wall runs straight on, and only what lies in front of it changes.
        const auto cornerAt = [&](Cell end, Compass beyond) {
            if (!isInside(patches[end.Next(beyond)])) {
                return Corner::Outer;
            }
            return isInside(patches[end.Next(beyond).Next(front)]) ? Corner::Inner : Corner::None;
        };
        const auto pointAt = [&](Cell end, Compass beyond) {
            const Area area = AreaOf({end, end});
            // Each part is 1 or -1 and picks the area's greater or lesser side: from 0 to 0.5, 1
            // gives (0.5 + 0.5) / 2 = 0.5 and -1 gives 0. The factor of -1 turns rows into z.
            const Vec2 towards = Cell().Next(front).Next(beyond).Middle() * Vec2(1, -1);
            return (area.min + area.max + (area.max - area.min) * towards) / 2.0f;
        };

        for (const Cell first : all) {
            // A run starts only where the patch to its left has no such face, so each run is
            // listed once.
            if (!hasFace(first) || hasFace(first.Next(left))) {
                continue;
            }
            Cell last = first;
            while (hasFace(last.Next(right))) {
                last = last.Next(right);
            }
            edges.push_back({pointAt(first, left), pointAt(last, right), cornerAt(first, left), cornerAt(last, right)});
        }
    }
    return edges;
}

}  // namespace nightjar
