/*
 * Gives a test a folder of its own under the system's temporary one, with helpers that write and
 * read whole files in it.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace nightjar {

/// A new, empty folder that is removed with everything in it when this ends.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::random_device random;
        // create_directory returns false if the folder exists already, and then another number is
        // drawn.
        do {
            path = std::filesystem::temp_directory_path() / ("nightjar-" + std::to_string(random()));
        } while (!std::filesystem::create_directory(path));
    }

    ~TemporaryFolder()
    {
        std::error_code ignored;
        // With an error code it does not throw for a file that cannot be removed.
        std::filesystem::remove_all(path, ignored);
    }

    // A copy would remove the folder while the other still used it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

    void Write(const std::filesystem::path& name, std::string_view bytes) const
    {
        std::filesystem::create_directories((path / name).parent_path());
        std::ofstream(path / name, std::ios::binary) << bytes;
    }

    std::string Read(const std::filesystem::path& name) const
    {
        std::ifstream file(path / name, std::ios::binary);
        // A missing file reads as an empty string.
        return {std::istreambuf_iterator<char>(file), {}};
    }

private:
    std::filesystem::path path;
};

}  // namespace nightjar
