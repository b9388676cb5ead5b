#pragma once

#include <filesystem>

namespace nightjar {

/// Where this user's save belongs, or an empty path when the system has no such place.
std::filesystem::path UserDataFolder();

/// The "content" folder beside the executable or in the nearest folder above it, whatever the working directory.
/// Throws a `PlatformError` when there is none.
std::filesystem::path FindContentFolder();

}  // namespace nightjar
