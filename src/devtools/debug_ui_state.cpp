/*
 * Moves the debug panel's settings between memory and the preferences, one key for each field.
 * Load fills the fields, Save writes all of them, and Reset changes memory only, so a caller that
 * wants the defaults kept has to save afterwards.
 */
#include "devtools/debug_ui_state.h"

#include "engine/prefs/preferences.h"

namespace nightjar {
namespace {

// Load and Save share these names. Changing one makes Load miss the value stored under the old
// name and use the fallback.
constexpr std::string_view kCamAngle = "dbgCamAngle";
constexpr std::string_view kCamDistance = "dbgCamDistance";
// This key holds cameraAngleH, although its name speaks of a shift.
constexpr std::string_view kCamShift = "dbgCamShift";
constexpr std::string_view kShowUI = "dbgShowUI";
constexpr std::string_view kShowPlayerUI = "dbgShowPlayerUI";
constexpr std::string_view kShowJoystick = "dbgShowJoystick";
constexpr std::string_view kShowCone = "dbgShowCone";
constexpr std::string_view kShowBlood = "dbgShowBlood";
constexpr std::string_view kShowFurniture = "dbgShowFurniture";
constexpr std::string_view kShowImposters = "dbgShowImposters";
constexpr std::string_view kShowMusic = "dbgShowMusic";
constexpr std::string_view kCoinsMult = "dbgCoinsMult";
constexpr std::string_view kStealthIndex = "dbgStealthIndex";
constexpr std::string_view kSkinIndex = "dbgSkinIndex";
constexpr std::string_view kSceneIndex = "dbgSceneIndex";

// A flag is on only when it is stored as exactly 1.
bool ReadFlag(std::string_view key, bool fallback)
{
    // The fallback goes through the same test: a missing key with fallback true reads as 1 and
    // gives true, while a stored 2 gives false.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

void WriteFlag(std::string_view key, bool on)
{
    Preferences::SetInt(key, on ? 1 : 0);
}

}  // namespace

void DebugUIState::Load()
{
    // The camera values fall back to what the fields already hold, while the fields below have
    // fixed defaults.
    cameraAngleV = Preferences::GetFloat(kCamAngle, cameraAngleV);
    cameraDistance = Preferences::GetFloat(kCamDistance, cameraDistance);
    cameraAngleH = Preferences::GetFloat(kCamShift, cameraAngleH);
    showUI = ReadFlag(kShowUI, true);
    showPlayerUI = ReadFlag(kShowPlayerUI, true);
    showJoystick = ReadFlag(kShowJoystick, true);
    showCone = ReadFlag(kShowCone, true);
    showBlood = ReadFlag(kShowBlood, true);
    showFurniture = ReadFlag(kShowFurniture, true);
    showImposters = ReadFlag(kShowImposters, false);
    showMusic = ReadFlag(kShowMusic, true);
    coinsMultiplier = Preferences::GetFloat(kCoinsMult, 1);
    stealthIndex = Preferences::GetInt(kStealthIndex, 0);
    // With nothing stored the index is -1, and Reset sets the same value by hand after the
    // struct's own defaults.
    skinIndex = Preferences::GetInt(kSkinIndex, -1);
    sceneIndex = Preferences::GetInt(kSceneIndex, 0);
}

void DebugUIState::Save() const
{
    Preferences::SetFloat(kCamAngle, cameraAngleV);
    Preferences::SetFloat(kCamDistance, cameraDistance);
    Preferences::SetFloat(kCamShift, cameraAngleH);
    WriteFlag(kShowUI, showUI);
    WriteFlag(kShowPlayerUI, showPlayerUI);
    WriteFlag(kShowJoystick, showJoystick);
    WriteFlag(kShowCone, showCone);
    WriteFlag(kShowBlood, showBlood);
    WriteFlag(kShowFurniture, showFurniture);
    WriteFlag(kShowImposters, showImposters);
    WriteFlag(kShowMusic, showMusic);
    Preferences::SetFloat(kCoinsMult, coinsMultiplier);
    Preferences::SetInt(kStealthIndex, stealthIndex);
    Preferences::SetInt(kSkinIndex, skinIndex);
    Preferences::SetInt(kSceneIndex, sceneIndex);
    // The store writes the frame's changes as it ends.
}

void DebugUIState::Reset()
{
    *this = DebugUIState{};
    skinIndex = -1;
}

}  // namespace nightjar
