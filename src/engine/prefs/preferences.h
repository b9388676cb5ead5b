#pragma once

#include "engine/base/service.h"
#include "engine/prefs/preference_value.h"

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace nightjar {

class SaveFile;

/// The player's save: integers, floats and texts by key.
///
/// Reads come from memory. All changes of one frame reach the disk together at its end, so the game never asks for
/// a save, and being killed can never leave the price paid without the thing bought. A getter treats a value of
/// another type as absent.
class Preferences : public Service<Preferences> {
public:
    static constexpr std::string_view kFileName = "save.db";

    /// With no folder nothing is read or written. Throws a `PlatformError` when another copy of the game has the save.
    explicit Preferences(const std::filesystem::path& folder = {});
    ~Preferences();

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetText(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetText(std::string_view key, std::string_view value);

    /// Whether the key holds a value of any type.
    static bool Has(std::string_view key) { return All().contains(key); }
    static void Delete(std::string_view key);
    static void DeleteAll();
    static const PreferenceMap& All() { return Instance().values; }

    /// Ends a frame. When the disk refuses, the changes are kept and go with a later frame's.
    void Commit();

private:
    void Set(std::string_view key, PreferenceValue value);
    void Load();
    void Flush();
    void TellOnce(std::string_view reason);

    PreferenceMap values;
    std::set<std::string> changedKeys;
    std::filesystem::path path;  // empty while nothing is to be written
    std::unique_ptr<SaveFile> file;
    int framesUntilRetry = 0;
    bool toldOfFailure = false;
};

}  // namespace nightjar
