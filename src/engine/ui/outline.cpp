/*
 * Turns a shape made of straight edges into a grid of signed distances. Distances first lets each
 * edge lower the squared distance of the cells near it, then counts how the loops wind round each
 * cell to tell inside from outside, and last takes the roots and sets the signs. Any winding other
 * than zero is inside, so overlapping loops merge and opposite ones cancel out.
 */
#include "engine/ui/outline.h"

#include <algorithm>

namespace nightjar {
namespace {

struct Grid {
    std::size_t Index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    std::size_t Count() const { return Index(0, height); }

    int width;
    int height;
};

void LowerSquaredDistances(const Outline::Edge& edge, Grid grid, float reach, std::vector<float>& squared)
{
    const Vec2 low = glm::min(edge.from, edge.to) - reach;
    const Vec2 high = glm::max(edge.from, edge.to) + reach;
    const int left = std::max(FloorToInt(low.x), 0);
    const int right = std::min(CeilToInt(high.x), grid.width);
    const int top = std::min(CeilToInt(high.y), grid.height);
    const Vec2 run = edge.to - edge.from;
    // The dot product with this gives how far along the edge a point lies, from 0 to 1. For a run
    // of (4, 0) and an offset of (1, 3) it is 0.25, so the nearest point is (1, 0) and the squared
    // distance 9. The lower bound keeps an edge without length from dividing by zero.
    const Vec2 projector = run / std::max(LengthSquared(run), kTinyLength);
    for (int y = std::max(FloorToInt(low.y), 0); y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const Vec2 offset = Vec2(x, y) + 0.5f - edge.from;
            float& nearest = squared[grid.Index(x, y)];
            nearest = std::min(nearest, LengthSquared(offset - run * Clamp01(Dot(offset, projector))));
        }
    }
}

/// How many times the loops wind round the middle of each cell.
std::vector<int> Windings(std::span<const Outline::Edge> edges, Grid grid)
{
    std::vector<int> windings(grid.Count());
    for (const auto& [from, to] : edges) {
        // Takes the rows whose middle is at or above the lower end and below the upper one: from y
        // = 1 to 3, rows 1 and 2. A corner shared by two edges is thus not counted twice, and a
        // level edge touches no row.
        const int top = std::min(CeilToInt(std::max(from.y, to.y) - 0.5f), grid.height);
        for (int y = std::max(CeilToInt(std::min(from.y, to.y) - 0.5f), 0); y < top; ++y) {
            const float crossing = Lerp(from.x, to.x, InverseLerp(from.y, to.y, static_cast<float>(y) + 0.5f));
            // The mark goes to the first cell whose middle is not left of the crossing. A crossing
            // left of the grid still affects the whole row, so it moves to column 0; one beyond
            // the right affects no cell and is dropped.
            if (const int x = std::max(CeilToInt(crossing - 0.5f), 0); x < grid.width) {
                windings[grid.Index(x, y)] += to.y > from.y ? 1 : -1;
            }
        }
    }
    // A running sum from the left turns marks into windings: 1 0 0 -1 0 becomes 1 1 1 0 0.
    for (int y = 0; y < grid.height; ++y) {
        for (int x = 1; x < grid.width; ++x) {
            windings[grid.Index(x, y)] += windings[grid.Index(x - 1, y)];
        }
    }
    return windings;
}

bool IsSurrounded(const std::vector<int>& windings, Grid grid, int x, int y)
{
    // Cells on the border lack some neighbours, so they count as not surrounded, which also keeps
    // the loops below within the grid.
    if (x == 0 || y == 0 || x == grid.width - 1 || y == grid.height - 1) {
        return false;
    }
    for (int row = y - 1; row <= y + 1; ++row) {
        for (int column = x - 1; column <= x + 1; ++column) {
            if (windings[grid.Index(column, row)] == 0) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

void Outline::AddLoop(std::span<const Vec2> corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i) {
        edges.push_back({corners[i], corners[(i + 1) % corners.size()]});
    }
}

Rect Outline::Bounds() const
{
    // Starts from a real corner, so that the origin isn't included by mistake. In closed loops
    // every other corner is the `to` of some edge.
    Rect bounds = edges.empty() ? Rect{} : Rect{edges.front().from, edges.front().from};
    for (const Edge& edge : edges) {
        bounds = {glm::min(bounds.min, edge.to), glm::max(bounds.max, edge.to)};
    }
    return bounds;
}

void Outline::Transform(Vec2 scale, float degrees, Vec2 offset)
{
    const Vec2 right(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad));
    // The columns are the turned axes, each stretched by its own scale. With 90 degrees and a
    // scale of (2, 1), the point (1, 0) goes to (0, 2).
    const glm::mat2 matrix(right * scale.x, Vec2(-right.y, right.x) * scale.y);
    for (Edge& edge : edges) {
        edge = {matrix * edge.from + offset, matrix * edge.to + offset};
    }
}

std::vector<float> Outline::Distances(int width, int height, float reach) const
{
    const Grid grid{width, height};
    // Cells that no edge comes near keep this value and end up at exactly `reach`.
    std::vector<float> distances(grid.Count(), reach * reach);
    for (const Edge& edge : edges) {
        LowerSquaredDistances(edge, grid, reach, distances);
    }

    const std::vector<int> windings = Windings(edges, grid);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float& distance = distances[grid.Index(x, y)];
            distance = std::sqrt(distance);
            if (windings[grid.Index(x, y)] != 0) {
                // An edge that is buried where loops overlap must not show as a seam.
                distance = distance < 1 && IsSurrounded(windings, grid, x, y) ? -reach : -distance;
            }
        }
    }
    return distances;
}

}  // namespace nightjar
