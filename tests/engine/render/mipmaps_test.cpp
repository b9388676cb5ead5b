#include "engine/render/mipmaps.h"

#include <map>
#include <random>

#include <gmock/gmock.h>

namespace nightjar {
namespace {

/// What the graphics card would hold of each level, from the rows that it was given.
struct Card {
    void Update(std::span<const std::uint8_t> picture, int width, int height, int first, int end)
    {
        mipmaps.Update(picture, width, height, depth, first, end,
                       [this](int level, int levelWidth, int from, int to, std::span<const std::uint8_t> rows) {
                           std::vector<std::uint8_t>& held = levels[level];
                           const std::size_t start = static_cast<std::size_t>(from) * levelWidth * depth;
                           held.resize(std::max(held.size(), start + rows.size()));
                           EXPECT_EQ(rows.size(), static_cast<std::size_t>(to - from) * levelWidth * depth);
                           std::ranges::copy(rows, held.begin() + static_cast<std::ptrdiff_t>(start));
                           sizes[level] = {levelWidth, static_cast<int>(held.size()) / (levelWidth * depth)};
                           ++uploads;
                       });
    }

    int depth = 1;
    Mipmaps mipmaps;
    std::map<int, std::vector<std::uint8_t>> levels;
    std::map<int, std::pair<int, int>> sizes;
    int uploads = 0;
};

TEST(MipmapsTest, EachLevelAveragesFourTexelsOfTheOneAboveDownToOne)
{
    // Two texels of one byte a row: 0, 4 / 8, 15, and 50, 100 above them, a row that an odd height leaves out.
    Card card;
    card.Update(std::vector<std::uint8_t>{0, 4, 8, 15, 50, 100}, 2, 3, 0, 3);
    EXPECT_EQ(card.levels, (std::map<int, std::vector<std::uint8_t>>{{1, {7}}}));  // 27 / 4, rounded

    const std::vector<std::pair<std::pair<int, int>, std::map<int, std::pair<int, int>>>> cases{
        {{8, 2}, {{1, {4, 1}}, {2, {2, 1}}, {3, {1, 1}}}},
        {{5, 3}, {{1, {2, 1}}, {2, {1, 1}}}},
        {{1, 4}, {{1, {1, 2}}, {2, {1, 1}}}},
        {{64, 32}, {{1, {32, 16}}, {2, {16, 8}}, {3, {8, 4}}, {4, {4, 2}}, {5, {2, 1}}, {6, {1, 1}}}},
        {{1, 1}, {}},
    };
    for (const auto& [size, expected] : cases) {
        const auto [width, height] = size;
        Card levels{.depth = 4};
        levels.Update(std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 200), width, height, 0,
                      height);
        EXPECT_EQ(levels.sizes, expected) << width << "x" << height;
        for (const auto& [level, bytes] : levels.levels) {
            EXPECT_THAT(bytes, testing::Each(200)) << width << "x" << height << " level " << level;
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
        std::fill(picture.begin() + first * kWidth * 4, picture.begin() + end * kWidth * 4, 255);
        kept.uploads = 0;
        kept.Update(picture, kWidth, kHeight, first, end);
        Card fresh{.depth = 4};
        fresh.Update(picture, kWidth, kHeight, 0, kHeight);
        EXPECT_EQ(kept.levels, fresh.levels) << first;
        EXPECT_EQ(kept.uploads, 6) << "each level, down to 1x1, has rows that the change reaches";
    }

    // Cleared, whatever it held.
    kept.Update({}, kWidth, kHeight, 0, kHeight);
    for (const auto& [level, bytes] : kept.levels) {
        EXPECT_THAT(bytes, testing::Each(0)) << level;
    }
}

}  // namespace
}  // namespace nightjar
