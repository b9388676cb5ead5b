#include "engine/render/mipmaps.h"

#include "engine/base/fault.h"

#include <algorithm>

namespace nightjar {
namespace {

/// The levels that are made afresh each time, from the picture or from what is written into it; they are nine
/// tenths and more of the memory that the levels take.
constexpr std::size_t kMadeAfresh = 2;
/// The side of the squares of the picture that reach whole texels of the first level that is kept.
constexpr int kSquare = 1 << (kMadeAfresh + 1);

std::size_t Count(int columns, int rows, int depth)
{
    return static_cast<std::size_t>(columns) * rows * depth;
}

}  // namespace

const std::uint8_t* Mipmaps::Held::At(int x, int y, int depth) const
{
    const int column = std::min(x, width - 1) - firstColumn;
    const int row = std::min(y, height - 1) - firstRow;
    return bytes.data() + (static_cast<std::size_t>(row) * columns + column) * depth;
}

namespace {

/// Texels [left, right) of rows [first, end) of a level, into `to`, which holds `columns` from (toColumn, toRow),
/// each from the square of four beneath it. A side of one texel stays one, and the last row or column of an odd
/// side is left out, as the graphics card sizes its levels.
template <typename From>
void Halve(const From& from, std::span<std::uint8_t> to, int columns, int toColumn, int toRow, int depth, int left,
           int right, int first, int end)
{
    for (int y = first; y < end; ++y) {
        std::uint8_t* out = to.data() + (static_cast<std::size_t>(y - toRow) * columns + (left - toColumn)) * depth;
        for (int x = left; x < right; ++x) {
            const std::uint8_t* a = from.At(2 * x, 2 * y, depth);
            const std::uint8_t* b = from.At(2 * x + 1, 2 * y, depth);
            const std::uint8_t* c = from.At(2 * x, 2 * y + 1, depth);
            const std::uint8_t* d = from.At(2 * x + 1, 2 * y + 1, depth);
            for (int channel = 0; channel < depth; ++channel) {
                *out++ = static_cast<std::uint8_t>((a[channel] + b[channel] + c[channel] + d[channel] + 2) / 4);
            }
        }
    }
}

}  // namespace

bool Mipmaps::Fit(int width, int height, int pictureDepth)
{
    if (pictureDepth == depth && !levels.empty() && levels.front().width == std::max(1, width / 2) &&
        levels.front().height == std::max(1, height / 2)) {
        return false;
    }
    depth = pictureDepth;
    levels.clear();
    for (int w = width, h = height; w > 1 || h > 1;) {
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
        Level& level = levels.emplace_back(Level{.width = w, .height = h});
        if (levels.size() > kMadeAfresh) {
            level.bytes.resize(Count(w, h, depth));
        }
    }
    return true;
}

void Mipmaps::Update(std::span<const std::uint8_t> picture, int width, int height, int pictureDepth, int first, int end,
                     const Upload& upload)
{
    if (Fit(width, height, pictureDepth)) {
        first = 0;
        end = height;
    }
    // The first kept level is made from rows of the last one made afresh, which are only at hand if the rows of the
    // picture that they come from are; so whole squares of the picture under them are taken.
    first = first / kSquare * kSquare;
    end = std::min(height, (end + kSquare - 1) / kSquare * kSquare);
    MakeRows(Held{picture, width, height, width}, picture.empty(), 0, first, end, upload);
}

void Mipmaps::Add(std::span<const std::uint8_t> block, int x, int y, int columns, int rows, int width, int height,
                  int pictureDepth, const Upload& upload)
{
    const auto ends = [](int at, int side) { return at % kSquare == 0 || at == side; };
    if (x % kSquare != 0 || y % kSquare != 0 || !ends(x + columns, width) || !ends(y + rows, height) ||
        block.size() != Count(columns, rows, pictureDepth)) {
        throw Fault("a block written into a picture that is not kept must cover whole squares of it");
    }
    Fit(width, height, pictureDepth);
    std::vector<std::uint8_t> afresh;
    Held from{block, width, height, columns, x, y};
    int left = x;
    int right = x + columns;
    int first = y;
    int end = y + rows;
    for (std::size_t index = 0; index < levels.size() && index <= kMadeAfresh; ++index) {
        Level& level = levels[index];
        left /= 2;
        first /= 2;
        right = std::min(level.width, std::max(left + 1, right / 2));
        end = std::min(level.height, std::max(first + 1, end / 2));
        if (index == kMadeAfresh) {
            // The first kept level, and from there on whole rows.
            Halve(from, level.bytes, level.width, 0, 0, depth, left, right, first, end);
            const std::span<const std::uint8_t> kept = level.bytes;
            upload({static_cast<int>(index) + 1, 0, first, level.width, end - first,
                    kept.subspan(Count(level.width, first, depth), Count(level.width, end - first, depth))});
            MakeRows(Held{kept, level.width, level.height, level.width}, false, index + 1, first, end, upload);
            return;
        }
        std::vector<std::uint8_t> made(Count(right - left, end - first, depth));
        Halve(from, made, right - left, left, first, depth, left, right, first, end);
        upload({static_cast<int>(index) + 1, left, first, right - left, end - first, made});
        afresh = std::move(made);
        from = Held{afresh, level.width, level.height, right - left, left, first};
    }
}

void Mipmaps::MakeRows(Held from, bool clear, std::size_t index, int first, int end, const Upload& upload)
{
    std::vector<std::vector<std::uint8_t>> afresh;
    afresh.reserve(kMadeAfresh);
    for (; index < levels.size() && first < end; ++index) {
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
            bytes = afresh.emplace_back(Count(level.width, end - first, depth));
            firstRow = first;
        }
        const std::span<std::uint8_t> made =
            bytes.subspan(Count(level.width, first - firstRow, depth), Count(level.width, end - first, depth));
        if (clear) {
            std::ranges::fill(made, 0);
        } else {
            Halve(from, bytes, level.width, 0, firstRow, depth, 0, level.width, first, end);
        }
        upload({static_cast<int>(index) + 1, 0, first, level.width, end - first, made});
        from = Held{bytes, level.width, level.height, level.width, 0, firstRow};
    }
}

}  // namespace nightjar
