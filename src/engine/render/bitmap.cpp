/*
 * Creates pixel pictures, joins them into a strip and writes them as PNG.
 */
#include "engine/render/bitmap.h"

#include <stb_image_write.h>

namespace nightjar {

Bitmap::Bitmap(int width, int height)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, Color::Clear)
{}

Bitmap Bitmap::SideBySide(std::span<const Bitmap> pictures)
{
    constexpr int kGap = 4;
    int width = 0;
    int height = 0;
    for (const Bitmap& picture : pictures) {
        // Widths 10 and 20 add up to 38; dropping the last gap gives 34, and the second picture
        // starts at 14. No pictures would give -4, hence the lower bound of 0.
        width += picture.width + kGap;
        height = std::max(height, picture.height);
    }
    Bitmap strip(std::max(width - kGap, 0), height);
    // Shows in the gaps and above shorter pictures, which stand on the bottom row.
    std::ranges::fill(strip.pixels, Color::Black);
    for (int left = 0; const Bitmap& picture : pictures) {
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                strip.At(left + x, y) = picture.At(x, y);
            }
        }
        left += picture.width + kGap;
    }
    return strip;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const
{
    // PNG starts with the top row. The setting is global to the library.
    stbi_flip_vertically_on_write(1);
    return !pixels.empty() && stbi_write_png(path.string().c_str(), width, height, 4, pixels.data(), 0) != 0;
}

}  // namespace nightjar
