#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace nightjar {

/// Makes the ever smaller copies of a picture that it is drawn from when shown at under half its size, down to one
/// texel. Each texel of a smaller copy is the average of four of the one above it. When a few rows of the picture
/// change, only the texels that those rows reach are made again. The small levels are kept for that, and the large
/// ones made afresh from the picture each time, so that they take no memory beside it.
class Mipmaps {
public:
    /// Gives rows [first, end) of one level, counted from 1 for the half-sized copy, `width` texels a row.
    using Upload = std::function<void(int level, int width, int first, int end, std::span<const std::uint8_t> rows)>;

    /// Makes every level up to date with rows [first, end) of the picture, which is `width` by `height` texels of
    /// `depth` bytes, and hands on the rows that changed; a picture of another size starts them all afresh. An
    /// empty picture is clear.
    void Update(std::span<const std::uint8_t> picture, int width, int height, int depth, int first, int end,
                const Upload& upload);

private:
    struct Level {
        int width = 1;
        int height = 1;
        std::vector<std::uint8_t> bytes;  // rows of `depth` bytes a texel, the bottom one first
    };

    std::vector<Level> levels;
    int depth = 0;
};

}  // namespace nightjar
