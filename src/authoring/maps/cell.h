#pragma once

#include "engine/math/vector.h"

#include <array>

namespace nightjar {

/// In the order of their yaws. North is up the map and up the screen.
enum class Compass { North, East, South, West };

inline constexpr std::array kCompassPoints{Compass::North, Compass::East, Compass::South, Compass::West};

constexpr Compass Opposite(Compass point)
{
    return static_cast<Compass>((static_cast<int>(point) + 2) % 4);
}

constexpr Compass RightOf(Compass point)
{
    return static_cast<Compass>((static_cast<int>(point) + 1) % 4);
}

constexpr float YawOf(Compass point)
{
    return static_cast<float>(point) * 90;
}

/// Cells are a metre wide, and the middle of the top left one is the world's origin.
inline Vec3 MapToWorld(Vec2 columnAndRow)
{
    return {columnAndRow.x, 0, -columnAndRow.y};
}

/// A square of a map, counted from the top left.
struct Cell {
    static Cell Nearest(Vec2 columnAndRow) { return {RoundToInt(columnAndRow.x), RoundToInt(columnAndRow.y)}; }

    Cell Next(Compass way) const
    {
        return {column + (way == Compass::East) - (way == Compass::West),
                row + (way == Compass::South) - (way == Compass::North)};
    }

    Vec2 Middle() const { return {column, row}; }
    bool operator==(const Cell&) const = default;

    int column = 0;
    int row = 0;
};

}  // namespace nightjar
