#pragma once

#include "engine/scene/component.h"
#include "foundation/variables/references.h"

namespace nightjar {

class LevelEndFunctions;
class LevelFlowController;
class LevelManager;
class Text;

/// Moves the enemies' difficulty between levels by how much health the last few have cost: up for a player who loses
/// little, down for one who loses much or fails. Its ceiling rises with the stars of the player's heroes.
class AdaptiveDifficultyCalculator : public Component {
public:
    static int GetMaxDifficulty();

    static void Describe(Type<AdaptiveDifficultyCalculator>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGameplayStarted();
    void OnLevelEnd();
    void OnDeath();
    /// As a share of full health, in which whatever was lost below `lowHealthValue` weighs more.
    float WeightedLoss() const;
    void RecalculateDifficulty();
    void EmptyWindow();

    Ref<LevelFlowController> flowController;
    Ref<LevelManager> levelManager;
    Ref<LevelEndFunctions> levelEndFunctions;
    int levelsPerAverage = 1;
    int diffLossDeath = 0;
    Vec2 limitsForDeltaHealthNormal;  // an average loss below x is too easy, and one above y too hard
    int diffLossOnDeltaHealthNormal = 0;
    int diffGainNormal = 0;
    float lowHealthValue = 0;
    float lowHealthWeight = 1;
    // These three last from level to level.
    IntegerReference difficulty;
    IntegerReference levelCycle;
    FloatReference avgDeltaHealth;
    Ref<Text> dbgText;

    bool disabled = false;
    float healthStart = 1;  // both are shares of healthMax
    float healthEnd = 1;
    float healthMax = 1;
};

}  // namespace nightjar
