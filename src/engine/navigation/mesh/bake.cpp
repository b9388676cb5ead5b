/*
 * Turns collider shapes into a packed Detour mesh, then ties that mesh to live obstacles. Baker
 * rasterises the floors into a grid, shrinks the walkable area, blanks the cells near walls, gives
 * those near obstacles area numbers, and has Recast trace the outcome into polygons. Its methods
 * hand data on through the members `ground`, `footprints`, `patches` and `polygons`, so they
 * depend on the order in Run. Polygons under obstacles become gates, which name their obstacles by
 * index until MakeNavMesh swaps the indices for references.
 */
#include "engine/navigation/mesh/bake.h"

#include "engine/navigation/mesh/footprint.h"
#include "engine/navigation/nav_obstacle.h"

#include <map>

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace nightjar {

namespace {

constexpr float kCellHeight = 0.05f;  // metres
constexpr float kHair = 0.002f;       // metres; keeps a floor that ends on a cell's border out of the next cell
constexpr float kSteepestSlope = 45;  // degrees
constexpr float kEdgeError = 0.9f;    // cells by which an outline may be straightened
constexpr float kLongestEdge = 6;     // metres
constexpr int kLeastRegion = 400;     // cells; a smaller region joins its neighbour
constexpr long kMostCells = 4'000'000;
constexpr int kGateAreas = RC_WALKABLE_AREA - 1;  // the area numbers between Recast's "none" and "walkable"

void Require(bool succeeded, std::string_view step)
{
    if (!succeeded) {
        throw Fault(fmt::format("the navigation mesh could not be baked: {}", step));
    }
}

/// One run of Recast.
class Baker {
public:
    explicit Baker(const BakeInput& input) : input(input) {}

    BakedMesh Run()
    {
        RasteriseFloors();
        // Erosion has to come before the walls and obstacles. Those are already measured with the
        // agent's radius in VisitCellsNear, so eroding afterwards would count the radius twice.
        Require(rcErodeWalkableArea(&context, RoundToInt(input.agentRadius / input.cellSize), ground), "eroding");
        CutOutWalls();
        MarkObstacles();
        Require(rcBuildDistanceField(&context, ground), "measuring the rooms");
        // Regions do not cross from one area number to another, which is what gives the ground
        // under obstacles polygons of its own. The second 0 means that no region is dropped for
        // being small.
        Require(rcBuildRegions(&context, ground, 0, 0, kLeastRegion), "finding regions");
        rcContourSet contours;
        const int longestEdge = RoundToInt(kLongestEdge / input.cellSize);
        Require(rcBuildContours(&context, ground, kEdgeError, longestEdge, contours), "tracing outlines");
        if (contours.nconts == 0) {
            return {};
        }
        Require(rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, polygons), "making polygons");
        return polygons.npolys > 0 ? Assemble() : BakedMesh();
    }

private:
    /// The ground that lies under one set of obstacles.
    struct Patch {
        std::vector<int> obstacles;
    };

    // Numbers run from 1 to 62 and then repeat: patch 0 gets 1, patch 61 gets 62, and patch 62
    // gets 1 again. PatchOf undoes this.
    static unsigned char AreaOf(int patch) { return static_cast<unsigned char>(1 + patch % kGateAreas); }

    void RasteriseFloors()
    {
        Bounds bounds = input.floors[0].GetBounds();
        for (const ColliderShape& floor : input.floors) {
            bounds.Include(floor.GetBounds());
        }
        // On a grid through the origin, walls and floors at round positions come out exact.
        const Vec3 cell(input.cellSize, kCellHeight, input.cellSize);
        // Starts one cell before the lowest corner, on a whole multiple of the cell size. With
        // cells of 0.25 m and a lowest x of 0.6, 2.4 is floored to 2, less 1 is 1, so the grid
        // starts at 0.25.
        origin = (glm::floor(bounds.min / cell) - 1.0f) * cell;
        const Vec3 cells = glm::ceil((bounds.max - origin) / cell) + 1.0f;
        Require(cells.x * cells.z <= kMostCells, "the ground is too large");
        const Vec3 end = origin + cells * cell;

        rcHeightfield field;
        Require(rcCreateHeightfield(&context, field, RoundToInt(cells.x), RoundToInt(cells.z), &origin.x, &end.x,
                                    input.cellSize, kCellHeight),
                "making the grid");
        // The hair stops a step that is a whole number of cells from losing one to rounding: 0.3 m
        // over 0.05 m must come out as 6, not 5.
        const int step = FloorToInt((input.stepHeight + kHair) / kCellHeight);
        for (const ColliderShape& floor : input.floors) {
            RasteriseTop(floor, step, field);
        }
        Require(rcBuildCompactHeightfield(&context, CeilToInt(input.agentHeight / kCellHeight), step, field, ground),
                "packing the grid");
    }

    void RasteriseTop(const ColliderShape& box, int step, rcHeightfield& field)
    {
        const Mat3 axes = glm::mat3_cast(box.rotation);
        for (int up = 0; up < 3; ++up) {
            // The y of a unit axis is the cosine of its angle to the vertical, so this keeps the
            // axes whose faces slope by no more than the limit. The sign below then picks the
            // upper of the two faces.
            if (std::abs(axes[up].y) < std::cos(kSteepestSlope * kDegToRad)) {
                continue;
            }
            // The remainder lets `up + 1` and `up + 2` wrap round to the two axes that span the
            // face.
            const auto half = [&](int axis) { return axes[axis % 3] * (box.halfSize[axis % 3] - kHair); };
            const Vec3 top = box.center + half(up) * Sign(axes[up].y);
            const Vec3 one = half(up + 1);
            const Vec3 other = half(up + 2);
            const std::array corners{top - one - other, top - one + other, top + one + other, top + one - other};
            // Corners 0 and 2 are the ends of a diagonal, and corners 1 and 3 complete the two
            // triangles on either side of it.
            for (const int third : {1, 3}) {
                Require(rcRasterizeTriangle(&context, &corners[0].x, &corners[2].x, &corners[third].x, RC_WALKABLE_AREA,
                                            field, step),
                        "rasterising");
            }
        }
    }

    /// Visits the walkable cells on which an agent would touch this.
    template <class Visit>
    void VisitCellsNear(const Footprint& footprint, Visit visit)
    {
        const Bounds& bounds = footprint.GetBounds();
        const Vec3 low = (bounds.min - input.agentRadius - origin) / input.cellSize;
        const Vec3 high = (bounds.max + input.agentRadius - origin) / input.cellSize;
        for (int z = std::max(FloorToInt(low.z), 0); z <= std::min(FloorToInt(high.z), ground.height - 1); ++z) {
            for (int x = std::max(FloorToInt(low.x), 0); x <= std::min(FloorToInt(high.x), ground.width - 1); ++x) {
                // The height of this point does not matter, since DistanceTo measures along the
                // ground.
                const Vec3 middle = origin + (Vec3(x, 0, z) + 0.5f) * input.cellSize;
                if (footprint.DistanceTo(middle) > input.agentRadius) {
                    continue;
                }
                const rcCompactCell& cell = ground.cells[x + z * ground.width];
                // A column has one span for each floor in it, so a bridge and the ground below it
                // are tested separately.
                for (unsigned span = cell.index; span < cell.index + cell.count; ++span) {
                    const float y = origin.y + static_cast<float>(ground.spans[span].y) * kCellHeight;
                    // The shape blocks a floor if it rises above what an agent can step over and
                    // starts below its head. With a step of 0.3 m, a kerb 0.2 m high is ignored,
                    // and so is a beam above the agent's height.
                    const bool inTheWay = bounds.max.y > y + input.stepHeight && bounds.min.y < y + input.agentHeight;
                    if (inTheWay && ground.areas[span] != RC_NULL_AREA) {
                        visit(span);
                    }
                }
            }
        }
    }

    void CutOutWalls()
    {
        for (const ColliderShape& wall : input.walls) {
            VisitCellsNear({wall, input.cellSize}, [&](unsigned span) { ground.areas[span] = RC_NULL_AREA; });
        }
    }

    void MarkObstacles()
    {
        // Holds the patch that each span belongs to so far, with -1 for none.
        std::vector<int> patchOfSpan(input.obstacles.empty() ? 0 : ground.spanCount, -1);
        for (int obstacle = 0; obstacle < std::ssize(input.obstacles); ++obstacle) {
            footprints.emplace_back(input.obstacles[obstacle], input.cellSize);
            std::map<int, int> grown;  // from a patch to the one that has this obstacle as well
            VisitCellsNear(footprints.back(), [&](unsigned span) {
                const int before = patchOfSpan[span];
                // Spans that shared a patch before this obstacle share a new one after it. If the
                // first obstacle made patch 0, the second turns the spans where both lie into a
                // patch {0, 1}, and those it touches alone into a patch {1}. Older patches stay in
                // the list even if no span is left on them.
                const auto [next, isNew] = grown.try_emplace(before, static_cast<int>(patches.size()));
                if (isNew) {
                    // Both branches give a temporary, so the old patch has been copied before the
                    // vector grows and moves its elements.
                    patches.push_back(before < 0 ? Patch() : patches[before]);
                    patches.back().obstacles.push_back(obstacle);
                }
                patchOfSpan[span] = next->second;
                ground.areas[span] = AreaOf(next->second);
            });
        }
    }

    /// Area numbers are few and so are shared; of the patches that have this polygon's, it lies on the nearest.
    const Patch& PatchOf(int polygon) const
    {
        // A polygon takes up `nvp * 2` entries, its vertices first and its neighbours after them.
        // Vertices are counted in cells from the origin.
        const unsigned short* vertex = &polygons.verts[3 * polygons.polys[polygon * polygons.nvp * 2]];
        const Vec3 corner = origin + Vec3(vertex[0], 0, vertex[2]) * input.cellSize;

        const Patch* nearest = nullptr;
        float least = kInfinity;
        // Goes through the patches that share the number: area 3 stands for patches 2, 64, 126 and
        // so on.
        for (std::size_t patch = polygons.areas[polygon] - 1; patch < patches.size(); patch += kGateAreas) {
            float distance = 0;
            for (const int obstacle : patches[patch].obstacles) {
                // A patch lies under all its obstacles at once, so the farthest of them decides
                // how well it fits.
                distance = std::max(distance, footprints[obstacle].DistanceTo(corner));
            }
            if (distance < least) {
                least = distance;
                nearest = &patches[patch];
            }
        }
        Require(nearest != nullptr, "an obstacle has no place");
        return *nearest;
    }

    BakedMesh Assemble()
    {
        BakedMesh baked;
        for (int polygon = 0; polygon < polygons.npolys; ++polygon) {
            polygons.flags[polygon] = NavMesh::kOpen;
            if (polygons.areas[polygon] != RC_WALKABLE_AREA) {
                // The gate keeps the polygon's index in this mesh, which NavMesh later joins to
                // the tile's base to address it.
                baked.gates.push_back({polygon, PatchOf(polygon).obstacles});
            }
        }

        dtNavMeshCreateParams params{};
        params.verts = polygons.verts;
        params.vertCount = polygons.nverts;
        params.polys = polygons.polys;
        params.polyFlags = polygons.flags;
        params.polyAreas = polygons.areas;
        params.polyCount = polygons.npolys;
        params.nvp = polygons.nvp;
        rcVcopy(params.bmin, polygons.bmin);
        rcVcopy(params.bmax, polygons.bmax);
        params.walkableHeight = input.agentHeight;
        params.walkableRadius = input.agentRadius;
        params.walkableClimb = input.stepHeight;
        params.cs = input.cellSize;
        params.ch = kCellHeight;
        params.buildBvTree = true;

        unsigned char* data = nullptr;
        Require(dtCreateNavMeshData(&params, &data, &baked.size), "packing the mesh");
        // Detour allocated the block, so it has to go back through dtFree if no NavMesh takes it
        // over.
        baked.data = {data, dtFree};
        return baked;
    }

    // Held by reference, so the input has to outlive the run.
    const BakeInput& input;
    rcContext context{false};
    Vec3 origin;
    rcCompactHeightfield ground;
    std::vector<Footprint> footprints;  // of the obstacles
    std::vector<Patch> patches;
    rcPolyMesh polygons;
};

}  // namespace

BakedMesh BakeNavMesh(const BakeInput& input)
{
    // RasteriseFloors starts from the first floor, so an empty list must not get that far.
    return input.floors.empty() ? BakedMesh() : Baker(input).Run();
}

std::unique_ptr<NavMesh> MakeNavMesh(BakedMesh baked, const List<Ref<NavObstacle>>& obstacles)
{
    if (!baked.data) {
        return nullptr;
    }
    std::vector<NavMesh::Gate> gates;
    for (const BakedMesh::Gate& gate : baked.gates) {
        gates.push_back({gate.polygon});
        for (const int obstacle : gate.obstacles) {
            // The index is the obstacle's place in the bake's input, so a list in another order
            // would close the wrong polygons.
            gates.back().obstacles.push_back(obstacles[obstacle]);
        }
    }
    // Detour frees the data with the mesh from here on.
    return std::make_unique<NavMesh>(baked.data.release(), baked.size, obstacles, std::move(gates));
}

}  // namespace nightjar
