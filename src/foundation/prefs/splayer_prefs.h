#pragma once

#include "engine/base/list.h"
#include "engine/prefs/preferences.h"

namespace nightjar::inline Zantric {

/// Preferences that are plain when `normal` is on, and otherwise enciphered text under the key of `BuildSettings`.
///
/// Flags are the texts "True" and "False", and lists are texts joined by commas, which are not escaped. A value that
/// cannot be read back counts as missing, and is left as it is.
class SPlayerPrefs {
public:
    static void SetString(std::string_view key, std::string_view value, bool normal);
    static void SetInt(std::string_view key, int value, bool normal);
    static void SetFloat(std::string_view key, float value, bool normal);
    static void SetBool(std::string_view key, bool value, bool normal);
    static void SetStringArray(std::string_view key, const List<std::string>& values, bool normal);
    static void SetIntList(std::string_view key, const List<int>& values, bool normal);
    static void SetFloatList(std::string_view key, const List<float>& values, bool normal);

    static std::string GetString(std::string_view key, std::string_view defaultValue, bool normal);
    static int GetInt(std::string_view key, int defaultValue, bool normal);
    static float GetFloat(std::string_view key, float defaultValue, bool normal);
    static bool GetBool(std::string_view key, bool defaultValue, bool normal);
    /// `defaultValue` is split at commas too.
    static List<std::string> GetStringArray(std::string_view key, std::string_view defaultValue, bool normal);
    // Both are empty if the key is missing.
    static List<int> GetIntList(std::string_view key, bool normal);
    static List<float> GetFloatList(std::string_view key, bool normal);

    // An array is a `List` too.
    static constexpr auto& SetIntArray = SetIntList;
    static constexpr auto& GetIntArray = GetIntList;
    static constexpr auto& SetFloatArray = SetFloatList;
    static constexpr auto& GetFloatArray = GetFloatList;

    static bool HasKey(std::string_view key) { return Preferences::Has(key); }
    static void DeleteKey(std::string_view key) { Preferences::Delete(key); }
    static void DeleteAll() { Preferences::DeleteAll(); }
    /// Has nothing to do: the store writes each frame's changes as it ends, and never a part of them sooner.
    static void Save() {}

private:
    static std::string encrypt(std::string_view text);
    static std::optional<std::string> decrypt(std::string_view stored);
};

}  // namespace nightjar::inline Zantric
