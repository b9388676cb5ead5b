#pragma once

#include <filesystem>
#include <vector>

namespace nightjar {

/// Where this user's save belongs, or an empty path when the system has no such place.
std::filesystem::path UserDataFolder();

/// The "content" folder beside the executable or in the nearest folder above it, whatever the working directory.
/// Throws a `PlatformError` when there is none.
std::filesystem::path FindContentFolder();

/// Where fonts are looked for, in order: the folders that NIGHTJAR_FONT_PATH lists, "fonts" beside the executable,
/// and the system's. Some may not exist.
std::vector<std::filesystem::path> FontFolders();

}  // namespace nightjar
