#include "engine/render/mipmaps.h"

#include <random>

#include <gmock/gmock.h>

namespace nightjar {
namespace {

TEST(MipmapsTest, EachLevelAveragesFourTexelsOfTheOneAboveDownToOne)
{
    // Two texels of one byte a row: 0, 4 / 8, 15, and 50, 100 above them, a row that an odd height leaves out.
    const std::vector<std::uint8_t> picture{0, 4, 8, 15, 50, 100};
    Mipmaps mipmaps;
    const std::vector<Mipmaps::Band> bands = mipmaps.Update(picture, 2, 3, 1, 0, 3);
    ASSERT_EQ(mipmaps.Levels().size(), 1);
    EXPECT_EQ(mipmaps.Levels()[0].bytes, std::vector<std::uint8_t>{7});  // 27 / 4, rounded
    ASSERT_EQ(bands.size(), 1);
    EXPECT_EQ(bands[0].end, 1);

    const std::vector<std::pair<std::pair<int, int>, std::vector<std::pair<int, int>>>> sizes{
        {{8, 2}, {{4, 1}, {2, 1}, {1, 1}}},
        {{5, 3}, {{2, 1}, {1, 1}}},
        {{1, 4}, {{1, 2}, {1, 1}}},
        {{1, 1}, {}},
    };
    for (const auto& [size, expected] : sizes) {
        const auto [width, height] = size;
        const std::vector<std::uint8_t> texels(static_cast<std::size_t>(width) * height * 4, 200);
        Mipmaps levels;
        levels.Update(texels, width, height, 4, 0, height);
        std::vector<std::pair<int, int>> made;
        for (const Mipmaps::Level& level : levels.Levels()) {
            made.emplace_back(level.width, level.height);
            EXPECT_THAT(level.bytes, testing::Each(200)) << width << "x" << height;
        }
        EXPECT_EQ(made, expected) << width << "x" << height;
    }
}

TEST(MipmapsTest, RowsThatChangeGiveTheSameLevelsAsMakingThemAfresh)
{
    constexpr int kWidth = 37;
    constexpr int kHeight = 21;
    constexpr int kDepth = 4;
    std::mt19937 random(7);
    std::vector<std::uint8_t> picture(kWidth * kHeight * kDepth);
    std::ranges::generate(picture, [&] { return static_cast<std::uint8_t>(random()); });
    Mipmaps kept;
    kept.Update(picture, kWidth, kHeight, kDepth, 0, kHeight);

    for (const auto [first, end] : {std::pair(5, 9), std::pair(0, 1), std::pair(20, 21), std::pair(10, 11)}) {
        std::fill(picture.begin() + first * kWidth * kDepth, picture.begin() + end * kWidth * kDepth, 255);
        const std::vector<Mipmaps::Band> bands = kept.Update(picture, kWidth, kHeight, kDepth, first, end);
        Mipmaps fresh;
        fresh.Update(picture, kWidth, kHeight, kDepth, 0, kHeight);
        ASSERT_EQ(kept.Levels().size(), fresh.Levels().size());
        // The top row of an odd height is in no smaller level; any other reaches them all.
        ASSERT_EQ(bands.size(), first == kHeight - 1 ? 0 : kept.Levels().size()) << first;
        for (std::size_t index = 0; index < bands.size(); ++index) {
            EXPECT_EQ(kept.Levels()[index].bytes, fresh.Levels()[index].bytes) << first << " " << index;
            EXPECT_LT(bands[index].first, bands[index].end);
            EXPECT_LE(bands[index].end, kept.Levels()[index].height);
        }
    }
}

}  // namespace
}  // namespace nightjar
