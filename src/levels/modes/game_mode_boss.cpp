/*
 * Runs a boss level from the intro to the contract's last screen. `Init` fetches the shared
 * objects and subscribes to hits, kills and the hero's revival; after that the fight is driven by
 * those events and by timers. The boss's death leads to `WinLevel` after a delay, which either
 * finishes the level or notes that the win is pending until `OnRevive`. Completion is signalled
 * later still, when the closing screen is dismissed, so the end of play and the completion of the
 * level are separate signals.
 */
#include "levels/modes/game_mode_boss.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "foundation/logging/dlog.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/gameplay_flow.h"
#include "levels/flow/level_progress_node_handler.h"
#include "levels/progression/level_manager.h"
#include "levels/tutorial/ui_tutorial_final_screen.h"
#include "meta/rewards/boss_reward_connector.h"
#include "meta/rewards/boss_reward_manager.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "services/audio/music_player.h"
#include "ui/boss/ui_boss_hp_bar.h"
#include "ui/screens/contract/ui_new_boss_kill_screen.h"
#include "ui/shell/ui_connector.h"
#include "units/body/damageable.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/bosses/boss_fight_controller.h"
#include "units/model/enemy_collection.h"

namespace nightjar {
namespace {

// Seconds.
constexpr float kIntroDelay = 0.1f;
constexpr float kHealthBarDelay = 1;
constexpr float kWinDelay = 1.5f;

// The camera closes in on the killing blow.
constexpr float kKillDistance = 0.8f;
constexpr float kKillZoomSpeed = 0.25f;

bool IsBoss(const Ref<EnemyFSM>& enemy)
{
    // The cast yields null for an enemy of another kind, so ordinary guards in a boss level
    // neither trigger the slow motion nor win it.
    return enemy.As<BossBaseFSM>() != nullptr;
}

}  // namespace

NIGHTJAR_CLASS(GameModeBoss);

void GameModeBoss::Describe(Type<GameModeBoss>& type)
{
    type.Extends<GameMode>();
    type.Field("levelManager", &GameModeBoss::levelManager).Required();
    type.Field("levelProgressNode", &GameModeBoss::levelProgressNode).Required();
    type.Field("enemyCollection", &GameModeBoss::enemyCollection).Required();
    type.Field("gameplayFlow", &GameModeBoss::gameplayFlow).Required();
    type.Field("bossHPBar", &GameModeBoss::bossHPBar).Required();
    type.Field("bossRewardConnector", &GameModeBoss::bossRewardConnector).Required();
    type.Field("uiBossCardsScreen", &GameModeBoss::uiBossCardsScreen).Required();
}

void GameModeBoss::Init()
{
    player = GameConnector::Player();
    musicPlayer = MusicPlayer::Instance();
    cameraController = CameraController2::Instance();
    // May be none. `StartIntro` and `OnStartLevel` both check for it, so the level can still open
    // and begin play without a fight.
    bossFightController = BossFightController::Instance();
    enemyCollection->EventEnemyKill.Add(this, &GameModeBoss::OnEnemyDeath);
    enemyCollection->EventPreHit.Add(this, &GameModeBoss::OnPreHit);
    GameConnector::PlayerStats()->EventRevive.Add(this, &GameModeBoss::OnRevive);
    levelProgressNode->SetNodeActive(false);
}

void GameModeBoss::StartIntro()
{
    // A level marked for a boss that holds none has nothing to show, and no fight to start.
    if (!bossFightController) {
        DLog::Log("A boss level without its boss fight");
        RaiseIntroEnded();
        return;
    }
    SingletonTimer::AddTimer(kIntroDelay, [this] {
        // Subscribed before the intro starts, so even an intro that ended within the call would be
        // heard.
        bossFightController->EventIntroEnded.Add(this, &GameMode::RaiseIntroEnded);
        bossFightController->StartIntro();
    });
}

std::optional<MainMenuParameters> GameModeBoss::GetMainMenuParameters() const
{
    return MainMenuParameters{.instantly = false, .withMenuButtons = true, .withPlayButton = false};
}

void GameModeBoss::OnStartLevel()
{
    DisableProgressBar();
    cameraController->StartGame();
    if (bossFightController) {
        // The fight hears of the start before the listeners of `EventStartGameplay` do.
        bossFightController->OnLevelStart();
    }
    RaiseStartGameplay();
}

void GameModeBoss::DisableProgressBar()
{
    levelProgressNode->HideProgressBar();
    SingletonTimer::AddTimer(kHealthBarDelay, [] {
        // The bar is looked up when the timer fires, a second after the start, and the step is
        // skipped if there is none by then.
        if (const Ref<UIBossHPBar> bar = UIConnector::GetBossHPBar()) {
            bar->GetObject().SetActive(true);
        }
    });
}

void GameModeBoss::OnPreHit(Ref<EnemyFSM> enemy)
{
    // Health must be exactly 1 when the event arrives: a boss hit at 2 gets no slow motion,
    // whatever the strength of the blow.
    if (IsBoss(enemy) && enemy->GetDamageable()->Health() == 1) {
        cameraController->ChangeCamDistance(kKillDistance, kKillZoomSpeed);
        gameplayFlow->GoSlowMo(SlowMoAnimSO::Type::Boss);
    }
}

void GameModeBoss::OnEnemyDeath(Ref<EnemyFSM> enemy)
{
    if (IsBoss(enemy)) {
        SingletonTimer::AddTimer(kWinDelay, [this] { WinLevel(); });
    }
}

/// A hero who is down cannot win; if he gets up again on his extra life, the boss he beat still counts.
void GameModeBoss::WinLevel()
{
    // `finished` makes the win happen once: a second kill event, or a revival after the win, stops
    // here and cannot hand out the rewards again.
    if (finished) {
        return;
    }
    if (!player->IsEnabled()) {
        // Suppose the boss dies and the hero is down when the 1.5 seconds are over: the flag is
        // set and `finished` stays false, so a revival can call this again and pass.
        winSkipped = true;
        return;
    }
    finished = true;
    winSkipped = false;
    DLog::Log("Wins!!!");
    // The screens open first; play ends in the same frame, so the progress is saved long before the contract's screen
    // moves on to a new location.
    SetBossFinish();
    RaiseEndGameplay();
}

void GameModeBoss::OnRevive()
{
    // The win goes back through `WinLevel` and its checks; a revival with no win pending changes
    // nothing.
    if (winSkipped) {
        WinLevel();
    }
}

void GameModeBoss::SetBossFinish()
{
    if (musicPlayer) {
        musicPlayer->GoSilent();
    }
    bossHPBar->GetObject().SetActive(false);
    if (levelManager->IsTutorial()) {
        const Ref<UITutorialFinalScreen> tutorScreen = UIConnector::GetTutorScreen();
        tutorScreen->EventClose.Add(this, &GameMode::RaiseCompleteLevel);
        tutorScreen->AppearTutor();
        // The tutorial leaves here without rewards or a contract screen; closing its final screen
        // completes the level.
        return;
    }
    // The contract's screen follows its rewards.
    const Ref<BossRewardManager> rewards = bossRewardConnector->GetManager();
    // Must be in place before `GiveRewards`, since the closing of the reward screen is what brings
    // up the contract's screen.
    rewards->EventRewardScreenClosed.Add(this, [this] { EndContract(*uiBossCardsScreen); });
    rewards->GiveRewards();
}

}  // namespace nightjar
