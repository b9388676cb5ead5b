// Texts with size and colour tags, read and laid out as a label would. Texts come from content, from the publisher's
// messages and from numbers the game formats, so whatever they hold must at worst look wrong.

#include "engine/content/content.h"
#include "engine/text/utf8.h"
#include "engine/ui/markup.h"
#include "engine/ui/text_layout.h"
#include "fuzz/fuzz_game.h"

#include <cmath>

namespace nightjar {
namespace {

/// A box and a size that the mode picks, from roomy to hopeless, with and without shrinking and wrapping.
TextSetting SettingFor(int mode)
{
    constexpr float kWidths[] = {600, 90, 7, 0};
    TextSetting setting;
    setting.size = (mode & 0x10) ? 200 : 40;
    setting.minSize = (mode & 0x20) ? 4 : setting.size;
    setting.box = {kWidths[mode & 3], kWidths[(mode >> 2) & 3] / 2};
    setting.wrap = (mode & 0x40) == 0;
    setting.letterSpacing = (mode & 0x80) ? -0.5f : 0.05f;
    return setting;
}

}  // namespace
}  // namespace nightjar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace nightjar;
    FuzzGame();
    static Font& font = *Content::Load<Font>("kit/fonts/Plain");
    int mode = 0;
    const std::string text = TakeMode(data, size, mode);

    const std::vector<MarkedCharacter> marked = ReadMarkup(text);
    const std::string plain = WithoutMarkup(text);
    for (const MarkedCharacter& character : marked) {
        Require(!character.size || (*character.size > 0 && *character.size <= 1000), "a tag's size is in range");
    }
    // What the player reads is sound UTF-8, whatever the text was.
    Require(EncodeUtf8(DecodeUtf8(plain)) == plain, "the plain text is sound UTF-8");

    const TextSetting setting = SettingFor(mode);
    const TextLayout layout = TextLayout::Of(text, font, setting);
    Require(layout.lineCount >= 0 && std::isfinite(layout.size) && layout.size > 0, "the text has a size");
    for (const TextLayout::Letter& letter : layout.letters) {
        Require(letter.glyph && std::isfinite(letter.pen.x) && std::isfinite(letter.pen.y), "each letter has a place");
    }
    return 0;
}
