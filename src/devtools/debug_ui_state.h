#pragma once

#include <string_view>

namespace nightjar {

/// The debug panel's settings, kept in the save under "dbg" keys so that every level starts with them. One object
/// serves the whole run, and each panel reads it afresh from the save as it starts.
class DebugUIState {
public:
    static constexpr float kCameraAngleV = 54.7f;

    float cameraAngleV = kCameraAngleV;
    float cameraDistance = 1;
    float cameraAngleH = 0;
    bool showUI = true;
    bool showPlayerUI = true;
    bool showJoystick = true;
    bool showCone = true;
    bool showBlood = true;
    bool showFurniture = true;
    bool showImposters = false;
    bool showMusic = true;
    float coinsMultiplier = 1;
    int stealthIndex = 0;
    int skinIndex = 0;
    int sceneIndex = 0;

    /// A missing camera value keeps the one held now; the rest fall back to their defaults, and the skin index to -1.
    void Load();
    void Save() const;
    void Reset();
};

}  // namespace nightjar
