#pragma once

#include "engine/content/described.h"

namespace nightjar {

class BossRewardPacksProbabilitySO;

/// The odds that a boss drops a hero. They grow with every contract since the last one did.
class ProbabilityCalculator {
public:
    static constexpr std::string_view PREFS_GOT_SKIN_LEVEL = "G_GotSkinLevel";

    void Calculate(int pack);
    void SetNextProbability() const;

    float CalculatedProbability() const { return calculatedProbability; }
    /// From 0; it is 1 when the odds reach their best, and grows on.
    float ProgressPercentage() const { return progressPercentage; }

    static void Describe(Type<ProbabilityCalculator>& type);

    float powerOfPercent = 2;
    float minSkinProbability = 0;
    float maxSkinProbability = 0.5f;
    Ref<BossRewardPacksProbabilitySO> packsToMaxProbability;

private:
    float calculatedProbability = 0;
    float progressPercentage = 0;
};

}  // namespace nightjar
