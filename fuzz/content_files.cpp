// A content file, read as the content check reads each one: parsed, expanded by the game's rewriters, and loaded as
// an asset, a template or a scene that is built but never woken. Whatever is wrong with it must come out as content
// errors, never as a crash or a hang.

#include "engine/content/content.h"
#include "engine/content/content_check.h"
#include "engine/content/library.h"
#include "fuzz/fuzz_game.h"

#include <fmt/format.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace nightjar;
    FuzzGame();
    // Each input is a new file, as a loaded one cannot be replaced.
    static int inputs = 0;
    const std::string id = fmt::format("fuzz/input{}", ++inputs);
    Content::AddFile(id + ".yaml", std::string(reinterpret_cast<const char*>(data), size));
    try {
        CheckContentFile(Content::GetLibrary(), id);
    } catch (const Fault&) {
        // As in the game, where the step that asked for the content is abandoned, and no more.
    }
    Content::Errors() = {};
    return 0;
}
