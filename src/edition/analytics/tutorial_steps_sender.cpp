/*
 * Sends named progress steps of the early packs to analytics, each stamped with the current pack
 * and level. OnWake listens for the level's start; OnStart then either switches the object off or
 * subscribes to the screens, the stick, the exit and the kills, and takes a sorted list of the
 * enemies. Events with a single fixed step use a handler made by Step, while the rest go through
 * methods that number, filter or combine them. Everything ends in SendStep.
 */
#include "edition/analytics/tutorial_steps_sender.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "foundation/logging/dlog.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/progression/level_manager.h"
#include "levels/set_pieces/level_end_node.h"
#include "levels/tutorial/ui_tutorial_final_screen.h"
#include "meta_screens/boss_reward/ui_reward_special_panel.h"
#include "meta_screens/proposal/ui_proposal_screen.h"
#include "player/input/floating_joystick.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/screens/contract/ui_new_boss_kill_screen.h"
#include "ui/screens/dialogs/ui_rate_us_screen.h"
#include "ui/screens/menu/ui_main_menu.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(TutorialStepsSender);

void TutorialStepsSender::Describe(Type<TutorialStepsSender>& type)
{
    type.Field("maxTutorStepsPack", &TutorialStepsSender::maxTutorStepsPack);
    type.Field("levelManager", &TutorialStepsSender::levelManager).Required();
    type.Field("floatingJoystick", &TutorialStepsSender::floatingJoystick).Required();
    type.Field("flowController", &TutorialStepsSender::flowController).Required();
    type.Field("enemyCollection", &TutorialStepsSender::enemyCollection).Required();
    type.Field("uiProposalScreen", &TutorialStepsSender::uiProposalScreen).Required();
    type.Field("uiMainMenu", &TutorialStepsSender::uiMainMenu).Required();
    type.Field("uiTutorScreen", &TutorialStepsSender::uiTutorScreen).Required();
    type.Field("uiRateUs", &TutorialStepsSender::uiRateUs).Required();
    type.Field("uiCardsScreen", &TutorialStepsSender::uiCardsScreen).Required();
    type.Field("rewardSpecialPanel", &TutorialStepsSender::rewardSpecialPanel).Required();
    type.Field("levelEndNode", &TutorialStepsSender::levelEndNode);
    type.Method("OnBossContinuePressed", &TutorialStepsSender::OnBossContinuePressed);
}

void TutorialStepsSender::SendStep(std::string_view stepName) const
{
    const int pack = levelManager->CurrentPackNumber();
    const int level = levelManager->CurrentLevelNumber();
    // Pack 0 is the tutorial and has a name without a number. Packs are sent as they are but
    // levels are counted from 1: pack 3, level 1 and "tapped_to_start" give "contract_3" and
    // "lvl_2_tapped_to_start".
    const std::string tutorial =
        pack == 0 ? std::string(TUTOR_TUTORNAME) : fmt::format("{}{}", CONTRACT_TUTORNAME, pack);
    OstrelWrapper::TrackTutorialStep(tutorial, fmt::format("{}{}_{}", LEVEL_PREFIX, level + 1, stepName));
}

List<Ref<EnemyFSM>> TutorialStepsSender::GetEnemiesSorted() const
{
    List<Ref<EnemyFSM>> left;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        // Empty references are skipped, and bosses are left out because their death has a step of
        // its own that carries no number.
        if (enemy && !enemy.As<BossBaseFSM>()) {
            left.push_back(enemy);
        }
    }
    std::ranges::stable_sort(left, {}, [](const Ref<EnemyFSM>& enemy) { return enemy->GetTransform().Position().z; });
    return left;
}

void TutorialStepsSender::OnWake()
{
    // Only raises a flag; OnFrame sends the step when the player has touched the stick as well.
    flowController->EventLevelStarted.Add(this, [this] { levelStarted = true; });
}

void TutorialStepsSender::OnStart()
{
    // Returns before anything below is subscribed. With maxTutorStepsPack at its default of 0,
    // only the tutorial pack gets past this test.
    if (levelManager->CurrentPackNumber() > maxTutorStepsPack) {
        GetObject().SetActive(false);
        return;
    }
    // The preference makes this a step sent once per save, not once per launch: it is 0 until the
    // first level of the tutorial has been loaded.
    if (levelManager->CurrentPackNumber() == 0 && levelManager->CurrentLevelNumber() == 0 &&
        Preferences::GetInt(PREF_FIRST_LOAD) == 0) {
        SendStep(GAME_LOADED);
        Preferences::SetInt(PREF_FIRST_LOAD, 1);
    }
    // The first floor of a contract opens with the shop, which every player closes; only the later ones tell.
    if (levelManager->CurrentLevelNumber() != 0) {
        uiProposalScreen->EventClose.Add(this, Step(SHOP_CLOSED));
    }

    uiProposalScreen->EventItemAcquire.Add(this, &TutorialStepsSender::OnItemAcquired);
    // Step keeps only a view of the name, so it must be given names that outlive the handler, as
    // these constants do.
    uiMainMenu->EventClosed.Add(this, Step(MENU_CLOSED));
    uiTutorScreen->EventClose.Add(this, Step(TUTOR_NEXT));
    uiRateUs->EventClose.Add(this, Step(RATEUS_ENDED));
    uiCardsScreen->EventClose.Add(this, Step(CONTRACT_NEXT));
    rewardSpecialPanel->EventClosePanel.Add(this, Step(CHEST_REWARD_CLOSED));
    rewardSpecialPanel->EventClaimRewardDone.Add(this, Step(CHEST_REWARD_CLAIMED));
    floatingJoystick->AddAppearListener(this, [this] { playerStarted = true; });
    // A node set in the scene wins over the shared instance. Both may be missing, and then no exit
    // step is sent.
    if (!levelEndNode) {
        levelEndNode = LevelEndNode::Instance();
    }
    if (levelEndNode) {
        levelEndNode->eventEnter.Add(this, Step(ELEVATOR_ENTER));
    }
    enemyCollection->EventEnemyKill.Add(this, &TutorialStepsSender::OnEnemyKilled);

    // Taken once, at the start, so that an enemy keeps its number however many die before it.
    enemiesSorted = GetEnemiesSorted();
}

void TutorialStepsSender::OnFrame()
{
    // The level's start and the first touch may come in either order, so both are flags. The third
    // flag keeps the step from being sent again on later frames.
    if (playerStarted && levelStarted && !joystickSended) {
        joystickSended = true;
        SendStep(JOYSTICK_APPEARED);
    }
}

void TutorialStepsSender::OnItemAcquired(Ref<PlayerItem> /*item*/, bool /*forAdvert*/)
{
    // Only the first item counts; later ones send nothing for as long as this component lives.
    if (!itemPicked) {
        itemPicked = true;
        SendStep(SHOPITEM_PICKED);
    }
}

void TutorialStepsSender::OnEnemyKilled(Ref<EnemyFSM> enemy)
{
    // Must come before the search, since a boss is never in enemiesSorted and would be logged as
    // an error.
    if (enemy.As<BossBaseFSM>()) {
        SendStep(BOSS_KILL);
        return;
    }
    // An enemy that joined after OnStart has no place in the list and is only logged. The numbers
    // sent count from 1, so index 1 becomes "enemy_2_killed".
    const int index = enemiesSorted.IndexOf(enemy);
    if (index < 0) {
        DLog::Error({DLog::Level::Normal, this}, "No enemy for tutor steps sender");
        return;
    }
    SendStep(fmt::format("{}{}{}", ENEMY_KILL_PREFIX, index + 1, ENEMY_KILL_POSTFIX));
}

}  // namespace nightjar
