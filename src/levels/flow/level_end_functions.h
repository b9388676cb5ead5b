#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "foundation/variables/references.h"

namespace nightjar {

class LevelFlowController;

/// All that happens as a level ends. A win saves the progress at once, and loads the next level behind the closing
/// iris. A failure drops the saved position to the pack's first level at once, and the fail screen may then buy it
/// back.
class LevelEndFunctions : public SingletonMono<LevelEndFunctions> {
public:
    /// 1 from a failure until the player has chosen on the fail screen.
    static constexpr std::string_view kUndecidedKey = "kRunner";

    // Raised in this order when play ends in a win, the second only on a pack's last level.
    Event<> EventGameplayFinished;
    Event<> EventContractLastGameplayEnded;
    Event<> EventLevelEnd;

    Event<> EventContinueOnDeath;

    /// Moves on to the saved next level while this scene still runs, so that a screen can show what lies ahead.
    void IncreaseLevelData();

    void ContinueLevelOnDeath();
    /// The same for a free revive; nothing happens without one.
    void ContinueLevelOnDeathJifen();
    void RestartContractOnDeath();

    static void Describe(Type<LevelEndFunctions>& type);

    bool levelIncreased = false;
    bool finishInstantly = false;  // with no iris

private:
    void OnWake() override;
    void OnGameplayEnded();
    void ProceedLevelProgress() const;
    void OnLevelCompleted();
    void EndLevelAfterTransition();
    void EndLevel() const;

    void OnLevelFailed(bool died);
    static void StopPlay(bool died);
    void RecordFailure() const;
    void ShowFailScreen();
    void ReportOutcome(bool passed);

    Ref<LevelFlowController> flowController;
    IntegerReference killsN;
    bool gameplayEnded = false;
    int restartTimeCount = 0;
};

}  // namespace nightjar
