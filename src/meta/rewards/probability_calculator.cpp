/*
 * Works out the odds of a hero from the contracts since the last one, and passes the step to a
 * longer wait on to the packs asset. Calculate must run before the getters mean anything; until
 * then both give 0.
 */
#include "meta/rewards/probability_calculator.h"

#include "devtools/boss_reward_logger.h"
#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "meta/rewards/boss_reward_packs_probability_so.h"

#include <fmt/format.h>

#include <cmath>

namespace nightjar {

void ProbabilityCalculator::Describe(Type<ProbabilityCalculator>& type)
{
    type.Field("powerOfPercent", &ProbabilityCalculator::powerOfPercent);
    type.Field("minSkinProbability", &ProbabilityCalculator::minSkinProbability);
    type.Field("maxSkinProbability", &ProbabilityCalculator::maxSkinProbability);
    type.Field("packsToMaxProbability", &ProbabilityCalculator::packsToMaxProbability).Required();
}

void ProbabilityCalculator::Calculate(int pack)
{
    const int got = Preferences::GetInt(PREFS_GOT_SKIN_LEVEL);
    // The first contract after a hero counts as 0, hence the 1 taken off. With a wait of 5 and the
    // last hero at 3, contract 4 gives 0/4 and contract 8 gives 4/4. The lower limit of 1 prevents
    // a division by zero.
    const int span = std::max(packsToMaxProbability->GetCurrentPackProbability() - 1, 1);
    progressPercentage = std::max(0.0f, static_cast<float>(pack - got - 1) / static_cast<float>(span));
    const float powered = std::pow(progressPercentage, powerOfPercent);
    // At the default settings a progress of 0.5 is squared to 0.25 and gives odds of 0.125. Only
    // the odds are clamped.
    calculatedProbability =
        minSkinProbability + (maxSkinProbability - minSkinProbability) * std::clamp(powered, 0.0f, 1.0f);

    BossRewardLogger::Log(fmt::format("Player got skin at {0} level", got));
    BossRewardLogger::Log(fmt::format("Current level is: {0}", pack));
    BossRewardLogger::Log(fmt::format("PacksToMaxProbability is: {0}", span));
    BossRewardLogger::Log(fmt::format("MinProbability is: {0}", minSkinProbability));
    BossRewardLogger::Log(fmt::format("MaxProbability is: {0}", maxSkinProbability));
    BossRewardLogger::Log(fmt::format("Current percent is: {0}", progressPercentage));
    BossRewardLogger::Log(fmt::format("Current percent with power is: {0}", powered));
}

void ProbabilityCalculator::SetNextProbability() const
{
    packsToMaxProbability->SetNextProbability();
}

}  // namespace nightjar
