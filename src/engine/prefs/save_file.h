#pragma once

#include "engine/prefs/preference_value.h"

#include <filesystem>
#include <memory>
#include <set>
#include <stdexcept>

struct sqlite3;

namespace nightjar {

class SaveFileError : public std::runtime_error {
public:
    enum class Cause { InUse, Damaged, Unavailable };

    SaveFileError(Cause cause, const std::string& what) : std::runtime_error(what), cause(cause) {}

    Cause cause;
};

/// The database behind `Preferences`, locked against other programs for as long as it is open.
/// Every function throws a `SaveFileError` when it fails.
class SaveFile {
public:
    /// Opens or creates the file. One that turns out to be damaged is left exactly as it was. One on a disk that
    /// refuses to write it is opened for reading, and writing is tried again with each `Write`.
    explicit SaveFile(const std::filesystem::path& path);

    PreferenceMap ReadAll();

    /// Stores all of `keys` or none of them. A key that `values` lacks is deleted.
    void Write(const std::set<std::string>& keys, const PreferenceMap& values);

    /// Moves a closed file and its journal to a name that is still free, which it returns.
    static std::filesystem::path SetAside(const std::filesystem::path& path);

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    static Database OpenToWrite(const std::filesystem::path& path);
    static Database OpenToRead(const std::filesystem::path& path);

    std::filesystem::path path;
    Database database;
    bool writable = false;
};

}  // namespace nightjar
