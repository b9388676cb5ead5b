#pragma once

#include "engine/content/asset.h"

namespace nightjar {

// Each of these has one entry per contract, and the last serves all later ones. The publisher may replace the list; its
// text is looked at once a run, at the first question.

/// What the damage of turrets and lasers is multiplied by.
class ContractDamageProgression : public Asset {
public:
    float GetEnemyDamage(int linearPackIndex);

    static void Describe(Type<ContractDamageProgression>& type);

private:
    /// Takes the publisher's list in place of the authored one, when it sends a usable one.
    void LoadDifficultyValues();

    List<float> contractsDamageProgression;
    bool difficultyInitted = false;
};

/// The coins that a contract pays.
class ContractRewardProgression : public Asset {
public:
    int GetContractsReward(int linearIndex);

    static void Describe(Type<ContractRewardProgression>& type);

private:
    /// Takes the publisher's list in place of the authored one, when it sends a usable one.
    void LoadRewardValues();

    List<int> contractsRewardProgression;
    bool rewardInitted = false;
};

}  // namespace nightjar
