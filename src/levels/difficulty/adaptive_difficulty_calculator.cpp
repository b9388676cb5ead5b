/*
 * Takes the hero's share of health as play starts and again as it ends, and gathers the weighted
 * loss over a window of several levels. When the window is full, the average moves the stored
 * difficulty by one step and a new window begins. The window and the difficulty live in
 * references, while the health shares belong to the running level, so OnGameplayStarted has to
 * come before OnLevelEnd.
 */
#include "levels/difficulty/adaptive_difficulty_calculator.h"

#include "engine/ui/text.h"
#include "foundation/logging/dlog.h"
#include "levels/flow/level_end_functions.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/progression/game_update_service.h"
#include "levels/progression/level_manager.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_so.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "services/config/remote_config_initter.h"
#include "units/perception/noise_silencer.h"

namespace nightjar {
namespace {

constexpr int kNever = -1;

/// The heroes that everyone has from the start count for this many stars less.
constexpr int kStarterHandicap = 3;
constexpr int kStarsPerCeiling = 3;
constexpr std::array kCeilings{4, 6, 8, 11};

}  // namespace

NIGHTJAR_CLASS(AdaptiveDifficultyCalculator);

void AdaptiveDifficultyCalculator::Describe(Type<AdaptiveDifficultyCalculator>& type)
{
    using Self = AdaptiveDifficultyCalculator;
    type.Field("flowController", &Self::flowController).Required();
    type.Field("levelManager", &Self::levelManager).Required();
    type.Field("levelEndFunctions", &Self::levelEndFunctions).Required();
    type.Field("diffLossDeath", &Self::diffLossDeath).Required();
    type.Field("limitsForDeltaHealthNormal", &Self::limitsForDeltaHealthNormal).Required();
    type.Field("diffLossOnDeltaHealthNormal", &Self::diffLossOnDeltaHealthNormal).Required();
    type.Field("diffGainNormal", &Self::diffGainNormal).Required();
    type.Field("lowHealthValue", &Self::lowHealthValue).Required();
    type.Field("lowHealthWeight", &Self::lowHealthWeight).Required();
    type.Field("difficulty", &Self::difficulty).Required();
    type.Field("levelCycle", &Self::levelCycle).Required();
    type.Field("avgDeltaHealth", &Self::avgDeltaHealth).Required();
    type.Field("dbgText", &Self::dbgText).Required();
}

int AdaptiveDifficultyCalculator::GetMaxDifficulty()
{
    // Starting from 0 keeps a hero whose handicap exceeds his stars from making the index below
    // negative.
    int mostStars = 0;
    for (const Ref<HeroSO>& hero : HeroManager::Instance()->GetPlayableHeroes()) {
        mostStars = std::max(mostStars, hero->GetStars() - (hero->IsIncludedInDifficultyCalc() ? 0 : kStarterHandicap));
    }
    // Three stars raise the ceiling by one entry: 5 stars give entry 1, a ceiling of 6, and from 9
    // stars on it stays at 11.
    return kCeilings[std::min<std::size_t>(mostStars / kStarsPerCeiling, kCeilings.size() - 1)];
}

void AdaptiveDifficultyCalculator::OnWake()
{
    // At least 1, because OnLevelEnd divides by it.
    levelsPerAverage = std::max(RemoteConfigInitter::adaptiveAvgPerLevel, 1);
    flowController->EventGameplayStarted.Add(this, &AdaptiveDifficultyCalculator::OnGameplayStarted);
    levelEndFunctions->EventGameplayFinished.Add(this, &AdaptiveDifficultyCalculator::OnLevelEnd);
    // This event covers every failure, not just a death.
    flowController->EventLevelFailed.Add(this, &AdaptiveDifficultyCalculator::OnDeath);
    NoiseSilencer::silentWalking = true;

    if (GameUpdateService::IsServiceNeedUpdate(GameService::AdaptiveDifficultyCalculator)) {
        difficulty.SetValue(0);
        GameUpdateService::CommitUpdate(GameService::AdaptiveDifficultyCalculator);
    }
}

void AdaptiveDifficultyCalculator::OnStart()
{
    const int firstLevel = RemoteConfigInitter::adaptiveStartLevel;
    // With a first level of 5, the linear indexes 0 to 4 are left out; kNever turns the adjustment
    // off for all levels.
    disabled = firstLevel == kNever || levelManager->GetLevelLinearIndex() < firstLevel;
}

void AdaptiveDifficultyCalculator::OnFrame()
{
    dbgText->GetObject().SetActive(false);
}

void AdaptiveDifficultyCalculator::OnGameplayStarted()
{
    if (!disabled) {
        // The maximum read here also measures the health at the end, so both shares refer to the
        // same whole even if the maximum changes during play.
        healthMax = GameConnector::PlayerStats()->HealthMax();
        healthStart = GameConnector::PlayerStats()->Health() / healthMax;
    }
}

void AdaptiveDifficultyCalculator::OnLevelEnd()
{
    // Shops and gem rushes neither add to the average nor fill the window.
    if (disabled || levelManager->IsShop() || levelManager->GetLevelGameMode() == GameModeType::GemRush) {
        return;
    }
    healthEnd = GameConnector::PlayerStats()->Health() / healthMax;
    // Each level adds its part of the average. With a window of three, losses of 0.3, 0 and 0.6
    // bring it to 0.1, 0.1 and 0.3, so it is a true average only once the window is full.
    avgDeltaHealth.SetValue(avgDeltaHealth + WeightedLoss() / static_cast<float>(levelsPerAverage));
    levelCycle.SetValue(levelCycle + 1);
    // The count lasts from level to level while the window's length is read again on each wake, so
    // the count may already be past a shorter length.
    if (levelCycle >= levelsPerAverage) {
        RecalculateDifficulty();
        EmptyWindow();
    }
}

void AdaptiveDifficultyCalculator::OnDeath()
{
    if (!disabled) {
        // The failure has its own fixed price, so the levels gathered before it are dropped and do
        // not move the difficulty a second time.
        EmptyWindow();
        difficulty.SetValue(std::max(difficulty - diffLossDeath, 0));
    }
}

float AdaptiveDifficultyCalculator::WeightedLoss() const
{
    // A hero who healed gives a negative loss, which lowers the average.
    if (healthEnd >= lowHealthValue) {
        return healthStart - healthEnd;
    }
    // Splits the loss at the low mark. With the mark at 0.3 and a weight of 2, going from 0.8 to
    // 0.1 costs 0.5 + 0.2 * 2 = 0.9. A hero who starts at 0.2, under the mark already, has the
    // whole loss weighted.
    const float enteredLowAt = std::min(healthStart, lowHealthValue);
    return (healthStart - enteredLowAt) + (enteredLowAt - healthEnd) * lowHealthWeight;
}

void AdaptiveDifficultyCalculator::RecalculateDifficulty()
{
    const float average = avgDeltaHealth;
    int next = difficulty;
    if (average < limitsForDeltaHealthNormal.x) {
        next += diffGainNormal;
        DLog::Log({DLog::Level::Verbose}, "Difficulty gain! dh {} < {}", average, limitsForDeltaHealthNormal.x);
    } else if (average > limitsForDeltaHealthNormal.y) {
        next -= diffLossOnDeltaHealthNormal;
        DLog::Log({DLog::Level::Verbose}, "Difficulty loss! dh {} > {}", average, limitsForDeltaHealthNormal.y);
    }
    // An average on or between the limits adds no step, but the clamp still applies: a stored
    // difficulty above the present ceiling comes down to it.
    difficulty.SetValue(std::clamp(next, 0, GetMaxDifficulty()));
}

void AdaptiveDifficultyCalculator::EmptyWindow()
{
    avgDeltaHealth.SetValue(0);
    levelCycle.SetValue(0);
}

}  // namespace nightjar
