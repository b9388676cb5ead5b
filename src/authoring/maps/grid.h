#pragma once

#include "authoring/maps/cell.h"

#include <vector>

namespace nightjar {

/// A rectangle of cells, from its top left one to its bottom right one.
struct CellBlock {
    std::vector<Cell> Cells() const
    {
        std::vector<Cell> cells;
        for (int row = first.row; row <= last.row; ++row) {
            for (int column = first.column; column <= last.column; ++column) {
                cells.push_back({column, row});
            }
        }
        return cells;
    }

    /// The cells that touch it on one side.
    CellBlock Beside(Compass side) const
    {
        const Cell from = first.Next(side);
        const Cell to = last.Next(side);
        switch (side) {
        case Compass::North:
            return {from, {to.column, from.row}};
        case Compass::East:
            return {{to.column, from.row}, to};
        case Compass::South:
            return {{from.column, to.row}, to};
        case Compass::West:
            break;
        }
        return {from, {from.column, to.row}};
    }

    Vec2 Middle() const { return (first.Middle() + last.Middle()) / 2.0f; }
    int Area() const { return (last.column - first.column + 1) * (last.row - first.row + 1); }

    Cell first;
    Cell last;
};

/// A value for each cell of a rectangle. All cells beyond it read as the value that it was first filled with.
template <class T>
class Grid {
public:
    Grid(int columns, int rows, T blank)
        : columns(columns), rows(rows), blank(blank), values(static_cast<std::size_t>(columns * rows), blank)
    {}

    int Columns() const { return columns; }
    int Rows() const { return rows; }
    CellBlock Whole() const { return {{0, 0}, {columns - 1, rows - 1}}; }
    bool Holds(Cell cell) const
    {
        return cell.column >= 0 && cell.column < columns && cell.row >= 0 && cell.row < rows;
    }

    T operator[](Cell cell) const { return Holds(cell) ? values[IndexOf(cell)] : blank; }

    void Set(Cell cell, T value)
    {
        if (Holds(cell)) {
            values[IndexOf(cell)] = value;
        }
    }

    /// Gives `value` to `start` and to all that can be reached from it through blank cells that `isOpen` accepts.
    template <class IsOpen>
    void Flood(Cell start, T value, IsOpen isOpen)
    {
        Set(start, value);
        for (std::vector<Cell> front{start}; !front.empty();) {
            const Cell cell = front.back();
            front.pop_back();
            for (const Compass way : kCompassPoints) {
                if (const Cell next = cell.Next(way); Holds(next) && (*this)[next] == blank && isOpen(next)) {
                    Set(next, value);
                    front.push_back(next);
                }
            }
        }
    }

private:
    std::size_t IndexOf(Cell cell) const
    {
        return (static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(columns)) +
               static_cast<std::size_t>(cell.column);
    }

    int columns;
    int rows;
    T blank;
    std::vector<T> values;
};

}  // namespace nightjar
