#include "engine/platform/folders.h"

#include "engine/platform/platform_error.h"

#include <memory>

#include <SDL.h>

namespace nightjar {
namespace {

/// Takes over a folder's name from the library, which ends it with a separator.
std::filesystem::path AdoptFolder(char* name)
{
    const std::unique_ptr<char, decltype(&SDL_free)> owned(name, &SDL_free);
    return owned ? std::filesystem::path(owned.get()).parent_path() : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserDataFolder()
{
    return AdoptFolder(SDL_GetPrefPath("", "nightjar"));
}

std::filesystem::path FindContentFolder()
{
    const std::filesystem::path start = AdoptFolder(SDL_GetBasePath());
    for (std::filesystem::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code unreadable;
        if (std::filesystem::exists(folder / "content" / "layers.yaml", unreadable)) {
            return folder / "content";
        }
    }
    throw PlatformError("The game's content folder is missing: it belongs in or above " + start.string());
}

}  // namespace nightjar
