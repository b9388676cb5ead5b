/*
 * Wins the level and walks through the reward screens by timed presses on listed buttons.
 * CycleTestFunction only starts the routine; TestRoutine then wins, waits, picks one of three
 * button lists and hands it to AutoClicksRoutine. When the last button's wait is over it saves and
 * calls MoveToNextScene, which ends this level's step.
 */
#include "devtools/auto_test_boss_rewards.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "foundation/prefs/splayer_prefs.h"
#include "levels/modes/game_mode_controller.h"
#include "levels/progression/level_manager.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "ui/widgets/ui_button.h"

namespace nightjar {
namespace {

constexpr float kScreensDelay = 7;  // seconds of scaled time for the win to bring up the reward
constexpr float kClickDelay = 20;   // seconds of scaled time that each listed button is given
constexpr int kLastOnboardingPack = 2;

}  // namespace

NIGHTJAR_CLASS(AutoTestBossRewards);

void AutoTestBossRewards::Describe(Type<AutoTestBossRewards>& type)
{
    type.Extends<AutoContractTester>();
    type.Field("_onboardingRewardedClicks", &AutoTestBossRewards::_onboardingRewardedClicks);
    type.Field("_noRewardedClicks", &AutoTestBossRewards::_noRewardedClicks);
    type.Field("_rewardedClicks", &AutoTestBossRewards::_rewardedClicks);
    type.Field("_gameModeController", &AutoTestBossRewards::_gameModeController).Required();
    type.Field("chanceForRewarded", &AutoTestBossRewards::chanceForRewarded);
}

void AutoTestBossRewards::CycleTestFunction()
{
    StartRoutine(TestRoutine());
}

Routine AutoTestBossRewards::TestRoutine()
{
    GameConnector::Player()->SetEnabled(true);
    _gameModeController->WinLevel();
    co_await Seconds(kScreensDelay);

    const List<Ref<UIButton>>* buttons = &_onboardingRewardedClicks;
    // Packs up to 2 take the onboarding list without a roll. From pack 3 on, a chance of 0.5 turns
    // a roll of 0.3 into the rewarded list and a roll of 0.7 into the other one.
    if (LevelManager::Instance()->currentPackNumber > kLastOnboardingPack) {
        buttons = Random::Range(0.0f, 1.0f) < chanceForRewarded ? &_rewardedClicks : &_noRewardedClicks;
    }
    co_await AutoClicksRoutine(*buttons);

    SPlayerPrefs::Save();
    MoveToNextScene();
}

// The list comes by value, since a coroutine keeps its value parameters across each wait, while a
// reference could outlive the list.
Routine AutoTestBossRewards::AutoClicksRoutine(List<Ref<UIButton>> buttons)
{
    for (const Ref<UIButton>& button : buttons) {
        if (button && button->GetObject().IsActive()) {
            button->FakeClick();
        }
        co_await Seconds(kClickDelay);
    }
}

}  // namespace nightjar
