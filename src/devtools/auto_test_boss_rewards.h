#pragma once

#include "devtools/auto_contract_tester.h"

namespace nightjar {

class GameModeController;
class UIButton;

/// The tester's step for the boss rewards: it wins the level at once, then presses the reward screens' buttons in a
/// set order, by chance the path with the advert or the one without it once the onboarding's packs are behind.
class AutoTestBossRewards : public AutoContractTester {
public:
    static void Describe(Type<AutoTestBossRewards>& type);

protected:
    void CycleTestFunction() override;

private:
    Routine TestRoutine();
    /// Presses each button that is there, as a tap would, and gives it its time whether it was there or not.
    Routine AutoClicksRoutine(List<Ref<UIButton>> buttons);

    List<Ref<UIButton>> _onboardingRewardedClicks;
    List<Ref<UIButton>> _noRewardedClicks;
    List<Ref<UIButton>> _rewardedClicks;
    Ref<GameModeController> _gameModeController;
    float chanceForRewarded = 0.5f;
};

}  // namespace nightjar
