/*
 * Checks how the debug screen's state goes to and from the preferences. Load, Save and Reset treat
 * a missing value differently from a stored one, and the camera differently from the rest, so each
 * test starts from values that are not the defaults or from a second object.
 */
#include "devtools/debug_ui_state.h"
#include "engine/prefs/preferences.h"
#include "support/engine_test.h"

namespace nightjar {
namespace {

class DebugUIStateTest : public EngineTest {};

TEST_F(DebugUIStateTest, AnEmptySaveGivesTheDefaultsButKeepsTheCameraItHolds)
{
    DebugUIState state;
    state.cameraAngleV = 40;
    state.cameraDistance = 2;
    state.cameraAngleH = 15;
    state.showImposters = true;
    state.coinsMultiplier = 3;
    state.skinIndex = 4;
    // Nothing is stored, so the three camera values stay as they were set above, while the other
    // fields fall back to their defaults.
    state.Load();

    EXPECT_FLOAT_EQ(state.cameraAngleV, 40);
    EXPECT_FLOAT_EQ(state.cameraDistance, 2);
    EXPECT_FLOAT_EQ(state.cameraAngleH, 15);
    EXPECT_TRUE(state.showUI && state.showPlayerUI && state.showJoystick && state.showCone && state.showBlood &&
                state.showFurniture && state.showMusic);
    EXPECT_FALSE(state.showImposters);
    EXPECT_FLOAT_EQ(state.coinsMultiplier, 1);
    EXPECT_EQ(state.stealthIndex, 0);
    EXPECT_EQ(state.skinIndex, -1);
    EXPECT_EQ(state.sceneIndex, 0);
    // Loading must not write the defaults back.
    EXPECT_TRUE(Preferences::All().empty());
}

TEST_F(DebugUIStateTest, AFlagIsOnOnlyWhenStoredAsOne)
{
    // Only 1 counts as on: a stored 2 turns the music off, although its default is on.
    Preferences::SetInt("dbgShowMusic", 2);
    Preferences::SetInt("dbgShowImposters", 1);
    Preferences::SetInt("dbgShowBlood", 0);
    Preferences::SetFloat("dbgShowCone", 1);  // a float is no flag at all, and reads as missing
    DebugUIState state;
    state.Load();

    EXPECT_FALSE(state.showMusic);
    EXPECT_TRUE(state.showImposters);
    EXPECT_FALSE(state.showBlood);
    // The value read as missing, so the cone keeps its default, which is on.
    EXPECT_TRUE(state.showCone);
}

TEST_F(DebugUIStateTest, ASavedStateReadsBackWholeAndAResetGoesBackToTheDefaults)
{
    DebugUIState saved;
    saved.cameraAngleV = 61.5f;
    saved.cameraDistance = 1.4f;
    saved.cameraAngleH = -30;
    saved.showUI = false;
    saved.showMusic = false;
    saved.showImposters = true;
    saved.coinsMultiplier = 2.5f;
    saved.stealthIndex = 2;
    saved.skinIndex = 3;
    saved.sceneIndex = 1;
    saved.Save();
    // One key for each field: three for the camera, eight flags, the multiplier and three indices.
    EXPECT_EQ(Preferences::All().size(), 15U);
    EXPECT_EQ(Preferences::GetInt("dbgShowImposters"), 1);
    EXPECT_EQ(Preferences::GetInt("dbgShowMusic"), 0);

    // A second object, so that the values below can only have come from the store.
    DebugUIState read;
    read.Load();
    EXPECT_FLOAT_EQ(read.cameraAngleV, 61.5f);
    EXPECT_FLOAT_EQ(read.cameraDistance, 1.4f);
    EXPECT_FLOAT_EQ(read.cameraAngleH, -30);
    EXPECT_FALSE(read.showUI);
    EXPECT_FALSE(read.showMusic);
    EXPECT_TRUE(read.showImposters);
    EXPECT_TRUE(read.showBlood);
    EXPECT_FLOAT_EQ(read.coinsMultiplier, 2.5f);
    EXPECT_EQ(read.stealthIndex, 2);
    EXPECT_EQ(read.skinIndex, 3);
    EXPECT_EQ(read.sceneIndex, 1);

    // Unlike a load from an empty store, a reset puts the camera back too, to 54.7, 1 and 0.
    read.Reset();
    EXPECT_FLOAT_EQ(read.cameraAngleV, 54.7f);
    EXPECT_FLOAT_EQ(read.cameraDistance, 1);
    EXPECT_FLOAT_EQ(read.cameraAngleH, 0);
    EXPECT_TRUE(read.showUI && read.showMusic);
    EXPECT_FALSE(read.showImposters);
    EXPECT_FLOAT_EQ(read.coinsMultiplier, 1);
    EXPECT_EQ(read.stealthIndex, 0);
    EXPECT_EQ(read.skinIndex, -1);
    EXPECT_EQ(read.sceneIndex, 0);
}

}  // namespace
}  // namespace nightjar
