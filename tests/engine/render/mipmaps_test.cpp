/*
 * Checks the smaller levels that Mipmaps makes of a picture by playing the part of the graphics
 * card. Card hands Mipmaps a callback, writes the blocks that come back into a map of texels, and
 * so holds what the last upload to a place left there. One test pins sizes and rounding to known
 * numbers; the other two bring a card up to date in parts, by changed rows or added blocks, and
 * compare it with a card filled afresh from the whole picture.
 */
#include "engine/base/fault.h"
#include "engine/render/mipmaps.h"

#include <glm/glm.hpp>

#include <map>
#include <random>
#include <tuple>

#include <gmock/gmock.h>

namespace nightjar {
namespace {

/// What the graphics card would hold of each level, from the texels that it was given.
struct Card {
    // The callback points back at this card, so the card has to stay in place for as long as the
    // callback may run. A block overwrites the texels that it covers and leaves the rest, which is
    // how partial updates add up to a full level.
    Mipmaps::Upload Upload()
    {
        return [this](const Mipmaps::Block& block) {
            EXPECT_EQ(block.bytes.size(), static_cast<std::size_t>(block.width) * block.height * depth);
            auto& [size, held] = levels[block.level];
            // A block may cover just part of its level, so the size is the furthest edge seen so
            // far: a block of 4 by 3 at 0, 2 makes it at least 4 by 5.
            size = glm::max(size, glm::ivec2(block.x + block.width, block.y + block.height));
            for (int row = 0; row < block.height; ++row) {
                for (int column = 0; column < block.width; ++column) {
                    for (int channel = 0; channel < depth; ++channel) {
                        // Rows follow each other without padding: with a width and a depth of 4,
                        // row 1, column 2, channel 3 is byte (1 * 4 + 2) * 4 + 3 = 27. The key
                        // starts with the column, so Texels lists a level column by column.
                        held[{block.x + column, block.y + row, channel}] =
                            block.bytes[(static_cast<std::size_t>(row) * block.width + column) * depth + channel];
                    }
                }
            }
            ++uploads;
        };
    }

    void Update(std::span<const std::uint8_t> picture, int width, int height, int first, int end)
    {
        mipmaps.Update(picture, width, height, depth, first, end, Upload());
    }

    /// Each level's size and texels.
    std::map<int, std::vector<std::uint8_t>> Texels() const
    {
        std::map<int, std::vector<std::uint8_t>> texels;
        for (const auto& [level, held] : levels) {
            for (const auto& [where, value] : held.second) {
                texels[level].push_back(value);
            }
        }
        return texels;
    }

    int depth = 1;
    Mipmaps mipmaps;
    std::map<int, std::pair<glm::ivec2, std::map<std::tuple<int, int, int>, std::uint8_t>>> levels;
    int uploads = 0;
};

TEST(MipmapsTest, EachLevelAveragesFourTexelsOfTheOneAboveDownToOne)
{
    // Two texels of one byte a row: 0, 4 / 8, 15, and 50, 100 above them, a row that an odd height leaves out.
    Card card;
    // Cutting off the fraction would give 6, so the expected 7 proves the rounding. Level 0 is
    // missing from the expected map because the picture itself isn't uploaded.
    card.Update(std::vector<std::uint8_t>{0, 4, 8, 15, 50, 100}, 2, 3, 0, 3);
    EXPECT_EQ(card.Texels(), (std::map<int, std::vector<std::uint8_t>>{{1, {7}}}));  // 27 / 4, rounded

    // Each side halves, rounding down, and stops at 1, so 5 by 3 gives 2 by 1 and then 1 by 1.
    // Nothing lies below a 1 by 1 picture, and no block arrives for it.
    const std::vector<std::pair<glm::ivec2, std::vector<glm::ivec2>>> cases{
        {{8, 2}, {{4, 1}, {2, 1}, {1, 1}}},
        {{5, 3}, {{2, 1}, {1, 1}}},
        {{1, 4}, {{1, 2}, {1, 1}}},
        {{64, 32}, {{32, 16}, {16, 8}, {8, 4}, {4, 2}, {2, 1}, {1, 1}}},
        {{1, 1}, {}},
    };
    for (const auto& [size, expected] : cases) {
        const auto [width, height] = size;
        Card card{.depth = 4};
        card.Update(std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200), width, height, 0,
                    height);
        std::vector<glm::ivec2> sizes;
        for (const auto& [level, held] : card.levels) {
            sizes.push_back(held.first);
        }
        EXPECT_EQ(sizes, expected) << width << "x" << height;
        for (const auto& [level, texels] : card.Texels()) {
            // Equal texels average to themselves, so another value would come from outside the
            // picture or from a wrong divisor, for instance where a side is already 1.
            EXPECT_THAT(texels, testing::Each(200)) << width << "x" << height << " level " << level;
        }
    }
}

TEST(MipmapsTest, RowsThatChangeGiveTheSameLevelsAsMakingThemAfresh)
{
    // Tall enough that the small levels, which are kept, are reached from rows of the large ones made anew.
    constexpr int kWidth = 37;
    constexpr int kHeight = 75;
    std::mt19937 random(7);
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kWidth) * kHeight * 4);
    std::ranges::generate(picture, [&] { return static_cast<std::uint8_t>(random()); });
    Card kept{.depth = 4};
    kept.Update(picture, kWidth, kHeight, 0, kHeight);

    for (const auto [first, end] : {std::pair(5, 9), std::pair(0, 1), std::pair(40, 41), std::pair(63, 75)}) {
        // The changes pile up in the picture, so later rounds start from levels that were
        // themselves updated in part.
        std::fill(picture.begin() + first * kWidth * 4, picture.begin() + end * kWidth * 4, 255);
        kept.uploads = 0;
        kept.Update(picture, kWidth, kHeight, first, end);
        Card fresh{.depth = 4};
        fresh.Update(picture, kWidth, kHeight, 0, kHeight);
        EXPECT_EQ(kept.Texels(), fresh.Texels()) << first;
        // Row 40 alone reaches row 20 of level 1 and then rows 10, 5, 2, 1 and 0 of the following
        // levels, with one upload for each. The levels are 37, 18, 9, 4, 2 and 1 rows high.
        EXPECT_EQ(kept.uploads, 6) << "each level, down to 1x1, has rows that the change reaches";
    }

    // Cleared, whatever it held.
    kept.Update({}, kWidth, kHeight, 0, kHeight);
    for (const auto& [level, texels] : kept.Texels()) {
        EXPECT_THAT(texels, testing::Each(0)) << level;
    }
}

TEST(MipmapsTest, BlocksWrittenIntoAPictureThatIsNotKeptGiveTheLevelsOfTheWholePicture)
{
    // An odd width at the right edge, and blocks that meet, so that the small levels mix them.
    constexpr int kWidth = 100;
    constexpr int kHeight = 64;
    std::vector<std::uint8_t> picture(static_cast<std::size_t>(kWidth) * kHeight * 4);
    Card written{.depth = 4};
    written.Update({}, kWidth, kHeight, 0, kHeight);
    std::mt19937 random(3);
    // The level 4 texel at 0, 0 covers columns and rows 0 to 15, so it mixes the first block (rows
    // 0 to 7) with the last one (rows 8 to 15).
    for (const auto [x, y, columns, rows] :
         {std::tuple(0, 0, 16, 8), std::tuple(16, 0, 8, 24), std::tuple(24, 40, 76, 24), std::tuple(0, 8, 16, 56)}) {
        std::vector<std::uint8_t> block(static_cast<std::size_t>(columns) * rows * 4);
        std::ranges::generate(block, [&] { return static_cast<std::uint8_t>(random()); });
        for (int row = 0; row < rows; ++row) {
            std::ranges::copy_n(block.begin() + row * columns * 4, columns * 4,
                                picture.begin() + ((y + row) * kWidth + x) * 4);
        }
        // Add gets the block without the picture round it, so a neighbour's share in a mixed texel
        // has to come from what Mipmaps already holds.
        written.mipmaps.Add(block, x, y, columns, rows, kWidth, kHeight, 4, written.Upload());
        Card whole{.depth = 4};
        whole.Update(picture, kWidth, kHeight, 0, kHeight);
        EXPECT_EQ(written.Texels(), whole.Texels()) << x << ", " << y;
    }

    const std::vector<std::uint8_t> block(8 * 8 * 4);
    // Both calls pass the right number of bytes, as 4 * 16 * 4 = 8 * 8 * 4 = 256, so the faults
    // are about column 4 and width 4. The blocks accepted above start at multiples of 8, and their
    // sides are multiples of 8 or reach the picture's edge.
    EXPECT_THROW(written.mipmaps.Add(block, 4, 0, 8, 8, kWidth, kHeight, 4, written.Upload()), Fault);
    EXPECT_THROW(written.mipmaps.Add(block, 0, 0, 4, 16, kWidth, kHeight, 4, written.Upload()), Fault);
}

}  // namespace
}  // namespace nightjar
