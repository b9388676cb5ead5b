#include "engine/render/mipmaps.h"

#include <algorithm>

namespace nightjar {
namespace {

/// The levels that are made afresh from the picture each time; they are three quarters of the memory and more.
constexpr std::size_t kMadeAfresh = 3;

struct Rows {
    std::span<const std::uint8_t> bytes;
    int width;
    int height;
    int firstRow;
};

/// Rows [first, end) of `to` from the squares of `from` beneath them. A side of one texel stays one, and the last
/// row or column of an odd side is left out, as the graphics card sizes its levels.
void Halve(const Rows& from, std::span<std::uint8_t> to, int toWidth, int toFirstRow, int depth, int first, int end)
{
    const std::size_t fromRow = static_cast<std::size_t>(from.width) * depth;
    const auto rowOf = [&](int y) {
        return from.bytes.data() + (std::min(y, from.height - 1) - from.firstRow) * fromRow;
    };
    for (int y = first; y < end; ++y) {
        const std::uint8_t* low = rowOf(2 * y);
        const std::uint8_t* high = rowOf(2 * y + 1);
        std::uint8_t* out = to.data() + static_cast<std::size_t>(y - toFirstRow) * toWidth * depth;
        for (int x = 0; x < toWidth; ++x) {
            const std::size_t left = static_cast<std::size_t>(std::min(2 * x, from.width - 1)) * depth;
            const std::size_t right = static_cast<std::size_t>(std::min(2 * x + 1, from.width - 1)) * depth;
            for (int channel = 0; channel < depth; ++channel) {
                const int sum =
                    low[left + channel] + low[right + channel] + high[left + channel] + high[right + channel];
                *out++ = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

}  // namespace

void Mipmaps::Update(std::span<const std::uint8_t> picture, int width, int height, int pictureDepth, int first, int end,
                     const Upload& upload)
{
    const bool fresh = pictureDepth != depth || levels.empty() || levels.front().width != std::max(1, width / 2) ||
                       levels.front().height != std::max(1, height / 2);
    if (fresh) {
        depth = pictureDepth;
        levels.clear();
        for (int w = width, h = height; w > 1 || h > 1;) {
            w = std::max(1, w / 2);
            h = std::max(1, h / 2);
            Level& level = levels.emplace_back(Level{.width = w, .height = h});
            if (levels.size() > kMadeAfresh) {
                level.bytes.resize(static_cast<std::size_t>(w) * h * depth);
            }
        }
        first = 0;
        end = height;
    }
    // The first kept level is made from rows of the last one made afresh, which are only at hand if the rows of the
    // picture that they come from are; so whole squares of the picture under them are taken.
    constexpr int kSquare = 1 << (kMadeAfresh + 1);
    first = first / kSquare * kSquare;
    end = std::min(height, (end + kSquare - 1) / kSquare * kSquare);

    std::vector<std::vector<std::uint8_t>> afresh;
    afresh.reserve(kMadeAfresh);
    Rows from{picture, width, height, 0};
    for (std::size_t index = 0; index < levels.size() && first < end; ++index) {
        Level& level = levels[index];
        // A row of this level is made from two of the one above, or from one when that is a single row high.
        first = from.height == 1 ? 0 : first / 2;
        end = std::min(level.height, from.height == 1 ? 1 : (end + 1) / 2);
        if (first >= end) {
            break;  // only the row that an odd height leaves out has changed
        }
        std::span<std::uint8_t> bytes = level.bytes;
        int firstRow = 0;
        if (index < kMadeAfresh) {
            bytes = afresh.emplace_back(static_cast<std::size_t>(end - first) * level.width * depth);
            firstRow = first;
        }
        const std::size_t start = static_cast<std::size_t>(first - firstRow) * level.width * depth;
        const std::size_t size = static_cast<std::size_t>(end - first) * level.width * depth;
        if (picture.empty()) {
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), size, 0);
        } else {
            Halve(from, bytes, level.width, firstRow, depth, first, end);
        }
        upload(static_cast<int>(index) + 1, level.width, first, end, std::span(bytes).subspan(start, size));
        from = {bytes, level.width, level.height, firstRow};
    }
}

}  // namespace nightjar
