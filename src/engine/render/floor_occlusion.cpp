/*
 * Bakes a map of the scenery seen from above. Bake sizes a grid around the meshes, stamps in the
 * upward triangles of middling height, blurs the grid and writes it as bytes into the texture. The
 * area is set from the same grid, so that a place on the floor can be matched to its cell.
 */
#include "engine/render/floor_occlusion.h"

namespace nightjar {
namespace {

// All in metres.
constexpr float kFinestCell = 0.1f;
// Leaves the blur room to fade out: four passes reach 6 cells each way, which is 0.6 m at the
// finest cell.
constexpr float kMargin = 1.5f;
constexpr float kLowest = 0.12f;  // a rug hems nothing in
constexpr float kHighest = 2.4f;
constexpr float kFullHeight = 1.0f;  // what is lower darkens less

constexpr float kMostCells = 640;  // along one side
constexpr int kBlurRadius = 3;     // cells
constexpr float kStrength = 0.85f;

struct Grid {
    float& At(int x, int y) { return cells[static_cast<std::size_t>(y) * width + x]; }

    int width;
    int height;
    std::vector<float> cells;
};

float Side(Vec2 from, Vec2 to, Vec2 point)
{
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
}

/// Raises the cells under a triangle that faces up, and so runs clockwise on the plan.
void Stamp(Grid& grid, Vec2 a, Vec2 b, Vec2 c, float value)
{
    // Cell centres lie at halves, so a half is taken off before rounding: a span from 2.3 to 4.6
    // gives cells 2 to 4, with centres 2.5 to 4.5.
    const Vec2 low = glm::min(a, glm::min(b, c)) - 0.5f;
    const Vec2 high = glm::max(a, glm::max(b, c)) - 0.5f;
    for (int y = std::max(CeilToInt(low.y), 0); y <= std::min(FloorToInt(high.y), grid.height - 1); ++y) {
        for (int x = std::max(CeilToInt(low.x), 0); x <= std::min(FloorToInt(high.x), grid.width - 1); ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            if (Side(a, b, point) <= 0 && Side(b, c, point) <= 0 && Side(c, a, point) <= 0) {
                grid.At(x, y) = std::max(grid.At(x, y), value);
            }
        }
    }
}

/// Blurs the rows and makes columns of them, so that two calls blur both ways.
Grid BlurAndTurn(Grid grid)
{
    Grid turned{grid.height, grid.width, std::vector<float>(grid.cells.size())};
    for (int y = 0; y < grid.height; ++y) {
        float sum = 0;
        // Starts early to fill the window before the first output. Cells beyond the edge count as
        // 0 while the divisor stays 7, so values fade at the borders.
        for (int x = -kBlurRadius; x < grid.width; ++x) {
            sum += x + kBlurRadius < grid.width ? grid.At(x + kBlurRadius, y) : 0;
            sum -= x > kBlurRadius ? grid.At(x - kBlurRadius - 1, y) : 0;
            if (x >= 0) {
                turned.At(y, x) = sum / (2 * kBlurRadius + 1);
            }
        }
    }
    return turned;
}

}  // namespace

void FloorOcclusion::Bake(std::span<const Mesh* const> scenery)
{
    std::optional<Bounds> bounds;
    for (const Mesh* mesh : scenery) {
        if (mesh->GetBounds().max.y > kLowest) {
            Include(bounds, mesh->GetBounds());
        }
    }
    if (!bounds) {
        map.Reset({});
        return;
    }
    const Vec2 corner = Vec2(bounds->min.x, bounds->min.z) - kMargin;
    const Vec2 size = Vec2(bounds->Size().x, bounds->Size().z) + 2 * kMargin;
    // Cells grow once the longer side passes 64 m: 96 m gives 0.15 m.
    const float cell = std::max(kFinestCell, std::max(size.x, size.y) / kMostCells);
    Grid grid{CeilToInt(size.x / cell), CeilToInt(size.y / cell), {}};
    grid.cells.resize(static_cast<std::size_t>(grid.width) * grid.height);
    area = Rect::FromCorner(corner, Vec2(grid.width, grid.height) * cell);

    for (const Mesh* mesh : scenery) {
        const MeshData& data = mesh->Data();
        const auto position = [&](std::size_t i) { return data.vertices[data.indices[i]].position; };
        const auto onPlan = [&](std::size_t i) { return (Vec2(position(i).x, position(i).z) - corner) / cell; };
        for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
            const float height = position(i).y;
            // Only tops count: upright faces have no area on the plan, and undersides turn the
            // other way.
            if (height > kLowest && height < kHighest && Side(onPlan(i), onPlan(i + 1), onPlan(i + 2)) < 0) {
                Stamp(grid, onPlan(i), onPlan(i + 1), onPlan(i + 2), Lerp(0.4f, 1, height / kFullHeight));
            }
        }
    }
    // Two passes blur both ways, and an even number also turns the grid back to its own width and
    // height.
    for (int pass = 0; pass < 4; ++pass) {
        grid = BlurAndTurn(std::move(grid));
    }

    std::vector<std::uint8_t> bytes(grid.cells.size());
    std::ranges::transform(grid.cells, bytes.begin(), [](float value) { return ToByte(value * kStrength); });
    map.Reset({.width = grid.width, .height = grid.height, .format = PixelFormat::Alpha});
    map.Write(0, 0, grid.width, grid.height, bytes);
}

}  // namespace nightjar
