/*
 * Keeps the player's values in a map and writes the changed ones to a `SaveFile`. Setters and
 * `Delete` alter the map and note the key in `changedKeys`; `Commit` at the end of a frame, or the
 * destructor, passes those keys to `Flush`. A failed write keeps the keys and waits before the
 * next try. An empty `path` means that nothing is written, and a null `file` with a path means
 * that opening has failed so far.
 */
#include "engine/prefs/preferences.h"

#include "engine/base/log.h"
#include "engine/platform/platform_error.h"
#include "engine/prefs/save_file.h"

#include <exception>
#include <utility>

namespace nightjar {
namespace {

constexpr int kFramesBetweenRetries = 60;

// The pointer leads into the map and lasts until that entry is deleted. It is null both for a
// missing key and for a value of another type.
template <class T>
const T* Find(std::string_view key)
{
    const auto found = Preferences::All().find(key);
    return found == Preferences::All().end() ? nullptr : std::get_if<T>(&found->second);
}

std::unique_ptr<SaveFile> OpenOrStartAfresh(const std::filesystem::path& path)
{
    try {
        return std::make_unique<SaveFile>(path);
    } catch (const SaveFileError& error) {
        // Only damage justifies a new file; a save that is locked or cannot be reached may be
        // perfectly good.
        if (error.cause != SaveFileError::Cause::Damaged) {
            throw;
        }
    }
    Log::Write(Severity::Notice,
               fmt::format("Your save is damaged, so the game starts afresh. The old file is kept as {}",
                           SaveFile::SetAside(path).string()));
    return std::make_unique<SaveFile>(path);
}

}  // namespace

Preferences::Preferences(const std::filesystem::path& folder)
{
    if (!folder.empty()) {
        path = folder / kFileName;
        Load();
    }
}

Preferences::~Preferences()
{
    // An exception on its way out has cut a frame short.
    if (std::uncaught_exceptions() == 0) {
        Flush();
    }
}

int Preferences::GetInt(std::string_view key, int fallback)
{
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback)
{
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value)
{
    Instance().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    Instance().Set(key, value);
}

void Preferences::SetText(std::string_view key, std::string_view value)
{
    Instance().Set(key, std::string(value));
}

void Preferences::Delete(std::string_view key)
{
    Preferences& self = Instance();
    if (const auto found = self.values.find(key); found != self.values.end()) {
        // Noted before the erase, because `found->first` dies with the entry. `key` may be a view
        // of that same text, as it is when `DeleteAll` calls.
        self.changedKeys.insert(found->first);
        self.values.erase(found);
    }
}

void Preferences::DeleteAll()
{
    // Goes key by key instead of clearing the map, because `SaveFile::Write` erases only keys that
    // it is given.
    while (!All().empty()) {
        Delete(All().begin()->first);
    }
}

void Preferences::Commit()
{
    // After a failure, 60 calls only count down, and the next one tries again.
    if (framesUntilRetry > 0) {
        --framesUntilRetry;
    } else {
        Flush();
    }
}

void Preferences::Set(std::string_view key, PreferenceValue value)
{
    const auto found = values.find(key);
    // Setting an equal value marks nothing, so it costs no write. The type counts too: an int 1
    // replaces a float 1.
    if (found == values.end() || found->second != value) {
        changedKeys.emplace(key);
        values.insert_or_assign(std::string(key), std::move(value));
    }
}

void Preferences::Load()
{
    try {
        file = OpenOrStartAfresh(path);
        values = file->ReadAll();
    } catch (const SaveFileError& error) {
        if (error.cause == SaveFileError::Cause::InUse) {
            throw PlatformError(fmt::format("Another copy of the game is using the save {}", path.string()));
        }
        // Reading may have failed after opening. Dropping the file makes `Flush` open it again and
        // look for existing progress before it writes.
        file.reset();
        TellOnce(error.what());
    }
}

void Preferences::Flush()
{
    if (path.empty() || changedKeys.empty()) {
        changedKeys.clear();
        return;
    }
    try {
        if (!file) {
            auto opened = OpenOrStartAfresh(path);
            if (!opened->ReadAll().empty()) {
                // This run began without that progress, and would write a beginner's over it.
                Log::Error("{} can be read again; it is left as it is until the next start", path.string());
                // Turns saving off for the rest of the run, as later calls leave at the top.
                // `opened` closes on return and gives up its lock.
                path.clear();
                return;
            }
            file = std::move(opened);
        }
        file->Write(changedKeys, values);
        // Reached only when the write succeeded; otherwise the keys stay for the next try.
        changedKeys.clear();
    } catch (const SaveFileError& error) {
        framesUntilRetry = kFramesBetweenRetries;
        TellOnce(error.what());
    }
}

void Preferences::TellOnce(std::string_view reason)
{
    if (!std::exchange(toldOfFailure, true)) {
        Log::Write(Severity::Notice, fmt::format("Your progress cannot be saved to {} ({}). You can play on, and the "
                                                 "game will keep trying.",
                                                 path.string(), reason));
    }
}

}  // namespace nightjar
