#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace nightjar {

/// Makes the ever smaller copies of a picture that it is drawn from when shown at under half its size, down to one
/// texel. Each texel of a smaller copy is the average of four of the one above it. When a part of the picture
/// changes, only the texels that it reaches are made again. The small levels are kept for that, and the large ones
/// made afresh each time, so that they take no memory beside the picture.
class Mipmaps {
public:
    /// Texels of one level, counted from 1 for the half-sized copy, that have been made anew.
    struct Block {
        int level = 1;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        std::span<const std::uint8_t> bytes;  // rows of `width` texels, the bottom one first
    };
    using Upload = std::function<void(const Block&)>;

    /// Makes every level up to date with rows [first, end) of the picture, which is `width` by `height` texels of
    /// `depth` bytes, and hands on what changed; a picture of another size starts them all afresh. An empty picture
    /// is clear.
    void Update(std::span<const std::uint8_t> picture, int width, int height, int depth, int first, int end,
                const Upload& upload);
    /// The same for a picture that is not kept, where `block` has been written at (x, y) and all else is as before.
    /// The block must cover whole squares of eight by eight texels, but at the picture's right and top edges.
    void Add(std::span<const std::uint8_t> block, int x, int y, int columns, int rows, int width, int height, int depth,
             const Upload& upload);

private:
    struct Level {
        int width = 1;
        int height = 1;
        std::vector<std::uint8_t> bytes;  // rows of `depth` bytes a texel, the bottom one first
    };
    /// Texels of a level that are at hand: `columns` by some rows, from (firstColumn, firstRow).
    struct Held {
        std::span<const std::uint8_t> bytes;
        int width = 1;  // of the whole level
        int height = 1;
        int columns = 1;
        int firstColumn = 0;
        int firstRow = 0;

        const std::uint8_t* At(int x, int y, int depth) const;
    };

    /// Starts afresh when the picture is of another size; gives whether it did.
    bool Fit(int width, int height, int depth);
    /// Whole rows of the levels from `index` on, from rows [first, end) of the one above.
    void MakeRows(Held from, bool clear, std::size_t index, int first, int end, const Upload& upload);

    std::vector<Level> levels;
    int depth = 0;
};

}  // namespace nightjar
