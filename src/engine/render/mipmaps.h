#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nightjar {

/// The ever smaller copies of a picture that it is drawn from when shown at under half its size, down to one texel.
/// Each texel of a smaller copy is the average of four of the one above it. Kept beside the picture so that, when a
/// few of its rows change, only the texels that those rows reach are made again.
class Mipmaps {
public:
    struct Level {
        int width = 1;
        int height = 1;
        std::vector<std::uint8_t> bytes;  // rows of `depth` bytes a texel, the bottom one first
    };
    /// Rows of one level that have been made anew.
    struct Band {
        int first = 0;
        int end = 0;
    };

    /// Brings every level up to date with rows [first, end) of the picture, which is `width` by `height` texels of
    /// `depth` bytes; a picture of another size starts them afresh. Gives the rows that changed in each level.
    std::vector<Band> Update(std::span<const std::uint8_t> picture, int width, int height, int depth, int first,
                             int end);

    /// From the half-sized copy down.
    const std::vector<Level>& Levels() const { return levels; }

private:
    std::vector<Level> levels;
    int depth = 0;
};

}  // namespace nightjar
