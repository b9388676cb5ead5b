/*
 * Finds the folders for saves, content and fonts from what SDL and the environment report.
 */
#include "engine/platform/folders.h"

#include "engine/platform/platform_error.h"

#include <memory>
#include <sstream>

#include <SDL.h>

namespace nightjar {
namespace {

/// Takes over a folder's name from the library, which ends it with a separator.
std::filesystem::path AdoptFolder(char* name)
{
    const std::unique_ptr<char, decltype(&SDL_free)> owned(name, &SDL_free);
    // Taking the parent only strips the final separator: "/opt/game/" becomes "/opt/game". Null
    // from SDL gives an empty path.
    return owned ? std::filesystem::path(owned.get()).parent_path() : std::filesystem::path();
}

/// The folders in an environment variable, between colons.
std::vector<std::filesystem::path> ListedIn(const char* variable)
{
    const char* value = SDL_getenv(variable);
    std::istringstream list(value ? value : "");
    std::vector<std::filesystem::path> folders;
    for (std::string folder; std::getline(list, folder, ':');) {
        folders.emplace_back(folder);
    }
    return folders;
}

}  // namespace

std::filesystem::path UserDataFolder()
{
    return AdoptFolder(SDL_GetPrefPath("", "nightjar"));
}

std::filesystem::path FindContentFolder()
{
    const std::filesystem::path start = AdoptFolder(SDL_GetBasePath());
    // From "/opt/game/bin" this tries bin, game and opt, then ends, as the root has no relative
    // part. An empty start skips the loop and throws.
    for (std::filesystem::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
        std::error_code unreadable;
        // Looking for layers.yaml keeps an unrelated "content" folder from matching. The error
        // code makes a folder that cannot be read count as a miss instead of throwing.
        if (std::filesystem::exists(folder / "content" / "layers.yaml", unreadable)) {
            return folder / "content";
        }
    }
    throw PlatformError("The game's content folder is missing: it belongs in or above " + start.string());
}

std::vector<std::filesystem::path> FontFolders()
{
    std::vector<std::filesystem::path> folders = ListedIn("NIGHTJAR_FONT_PATH");
    folders.push_back(AdoptFolder(SDL_GetBasePath()) / "fonts");
    for (const std::filesystem::path& shared : ListedIn("XDG_DATA_DIRS")) {
        folders.push_back(shared / "fonts");
    }
    // XDG_DATA_DIRS often holds "/usr/share", which has already produced this folder.
    if (const std::filesystem::path usual = "/usr/share/fonts"; std::ranges::count(folders, usual) == 0) {
        folders.push_back(usual);
    }
    return folders;
}

}  // namespace nightjar
