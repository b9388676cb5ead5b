/*
 * Gives the fuzz targets one shared game, a way to split their input and a check that ends the
 * process.
 */
#include "fuzz/fuzz_game.h"

#include "engine/base/log.h"
#include "engine/platform/folders.h"

#include <cstdio>
#include <cstdlib>

namespace nightjar {

Game& FuzzGame()
{
    static Game* game = [] {
        Log::SetEnabled(false);
        // Never destroyed: the fuzzer ends the process from anywhere.
        return new Game({.contentFolders = {FindContentFolder()}});
    }();
    return *game;
}

std::string TakeMode(const std::uint8_t* data, std::size_t size, int& mode)
{
    // The bytes 5, 'a', 'b' give mode 5 and the text "ab". Empty input is never read.
    mode = size == 0 ? 0 : data[0];
    return size == 0 ? std::string() : std::string(reinterpret_cast<const char*>(data) + 1, size - 1);
}

void Require(bool holds, const char* promise)
{
    if (!holds) {
        std::fprintf(stderr, "broken promise: %s\n", promise);
        std::abort();
    }
}

}  // namespace nightjar
