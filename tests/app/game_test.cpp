/*
 * Launches the game with a cipher key of five letters and expects a single content error, one that
 * mentions 8 bytes.
 */
#include "support/game_test.h"

namespace nightjar {
namespace {

TEST_F(GameTest, ACipherKeyOfTheWrongLengthStopsTheLaunch)
{
    AddFile("settings", R"(
        {class: BuildSettings, appVersion: "1", developerProjectId: "1", cipherKey: short, cipherVector: "12345678",
         storePage: a, customRateUsPage: b, explanationHost: c})");
    GetGame().Launch();
    EXPECT_THAT(TakeContentErrors(), testing::ElementsAre(testing::HasSubstr("8 bytes")));
}

}  // namespace
}  // namespace nightjar
