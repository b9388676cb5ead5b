/*
 * Plays scripts on the gallery scene through a fresh Driver and checks the printed text or the
 * failure that follows it.
 */
#include "playtest/driver.h"

#include <sstream>

#include <gmock/gmock.h>

namespace nightjar::playtest {
namespace {

std::string PlayGallery(const std::string& lines)
{
    std::ostringstream output;
    Driver driver({}, output);
    std::istringstream script("scene kit_gallery\n" + lines);
    const std::optional<std::string> failure = driver.RunScript(script);
    return output.str() + failure.value_or("");
}

TEST(InterfaceWords, ATapFailsOnWhatAFingerCouldNotReach)
{
    // A first line here must succeed for the second to be tested: the first tap on "UPGRADE"
    // brings up the window that covers it for the second.
    const std::pair<const char*, const char*> cases[] = {
        {"tap \"UPGRADE\"\ntap \"UPGRADE\"", "covered by Overlay/Cards/Window"},
        {"tap \"CONTINUE\"", "not on screen"},
        {"tap Continue", "inactive"},
        {"tap OpenSettings\ntap Content/Last", "covered by"},
    };
    for (const auto& [script, reason] : cases) {
        EXPECT_THAT(PlayGallery(script), testing::HasSubstr(reason));
    }
}

TEST(InterfaceWords, TextsArePrintedAsThePlayerReadsThem)
{
    // Order matters: texts are listed as drawn, without markup.
    EXPECT_THAT(PlayGallery("print texts"), testing::StartsWith(R"(["WREN","RARE","Health 130",)"));
}

}  // namespace
}  // namespace nightjar::playtest
