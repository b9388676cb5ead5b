#include "engine/render/mipmaps.h"

#include <algorithm>

namespace nightjar {
namespace {

/// Rows [first, end) of `to` from the squares of `from` beneath them. A side of one texel stays one, and the last
/// row or column of an odd side is left out, as the graphics card sizes its levels.
void Halve(std::span<const std::uint8_t> from, int fromWidth, int fromHeight, Mipmaps::Level& to, int depth, int first,
           int end)
{
    const std::size_t fromRow = static_cast<std::size_t>(fromWidth) * depth;
    for (int y = first; y < end; ++y) {
        const std::uint8_t* low = from.data() + std::min(2 * y, fromHeight - 1) * fromRow;
        const std::uint8_t* high = from.data() + std::min(2 * y + 1, fromHeight - 1) * fromRow;
        std::uint8_t* out = to.bytes.data() + static_cast<std::size_t>(y) * to.width * depth;
        for (int x = 0; x < to.width; ++x) {
            const std::size_t left = static_cast<std::size_t>(std::min(2 * x, fromWidth - 1)) * depth;
            const std::size_t right = static_cast<std::size_t>(std::min(2 * x + 1, fromWidth - 1)) * depth;
            for (int channel = 0; channel < depth; ++channel) {
                const int sum =
                    low[left + channel] + low[right + channel] + high[left + channel] + high[right + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

}  // namespace

std::vector<Mipmaps::Band> Mipmaps::Update(std::span<const std::uint8_t> picture, int width, int height,
                                           int pictureDepth, int first, int end)
{
    const bool fresh = pictureDepth != depth || levels.empty() || levels.front().width != std::max(1, width / 2) ||
                       levels.front().height != std::max(1, height / 2);
    if (fresh) {
        depth = pictureDepth;
        levels.clear();
        for (int w = width, h = height; w > 1 || h > 1;) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            levels.push_back({w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * depth)});
        }
        first = 0;
        end = height;
    }
    std::vector<Band> bands;
    std::span<const std::uint8_t> from = picture;
    int fromWidth = width;
    int fromHeight = height;
    for (Level& level : levels) {
        // A row of this level is made from two of the one above, or from one when that is a single row high.
        first = fromHeight == 1 ? 0 : first / 2;
        end = std::min(level.height, fromHeight == 1 ? 1 : (end + 1) / 2);
        if (first >= end) {
            break;  // only the row that an odd height leaves out has changed
        }
        if (!picture.empty()) {
            Halve(from, fromWidth, fromHeight, level, depth, first, end);
        }
        bands.push_back({first, end});
        from = level.bytes;
        fromWidth = level.width;
        fromHeight = level.height;
    }
    return bands;
}

}  // namespace nightjar
