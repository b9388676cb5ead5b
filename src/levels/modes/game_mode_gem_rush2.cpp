/*
 * Runs the bonus level in which coins are counted during play and shown as a result at the exit.
 * Its own intro replaces the inherited one, and the start of play shows a counter of the enemies
 * left. Entering the exit ends play and holds the exit down; the result screen follows after a
 * delay, and its closing lets the exit rise. The rise then brings back the progress bar and
 * completes the level once the ride time is over.
 */
#include "levels/modes/game_mode_gem_rush2.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/text/number_text.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/gameplay_flow.h"
#include "levels/flow/level_progress_node_handler.h"
#include "levels/intros/gem_rush_intro.h"
#include "levels/set_pieces/level_end_node.h"
#include "meta/economy/money_adder.h"
#include "player/character/attacker_module.h"
#include "player/character/game_connector.h"
#include "services/audio/music_player.h"
#include "ui/hud/ui_goal_counter.h"
#include "ui/screens/gem_rush/ui_gem_rush_screen.h"
#include "units/body/damageable.h"
#include "units/enemies/gem_hoarder_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/perception/alert_enabler.h"

namespace nightjar {
namespace {

// Seconds.
constexpr float kProgressBarStay = 1;
constexpr float kResultDelay = 1.5f;
constexpr float kRideTime = 2.2f;

// The camera closes in on a hoarder's last blow.
constexpr float kLastBlowDistance = 0.8f;
constexpr float kLastBlowZoomSpeed = 0.25f;

}  // namespace

NIGHTJAR_CLASS(GameModeGemRush2);

void GameModeGemRush2::Describe(Type<GameModeGemRush2>& type)
{
    type.Extends<GameModeNoWithElevatorsIntro>();
    type.Field("uiGemRushScreen", &GameModeGemRush2::uiGemRushScreen).Required();
    type.Field("gemRushIntro", &GameModeGemRush2::gemRushIntro).Required();
    type.Field("enemyCollection", &GameModeGemRush2::enemyCollection).Required();
    type.Field("gameplayFlow", &GameModeGemRush2::gameplayFlow).Required();
    type.Field("alertEnabler", &GameModeGemRush2::alertEnabler).Required();
    type.Field("levelProgressNode", &GameModeGemRush2::levelProgressNode).Required();
    type.Field("uiGoalCounter", &GameModeGemRush2::uiGoalCounter).Required();
    type.Field("widgetIcon", &GameModeGemRush2::widgetIcon).Required();
}

void GameModeGemRush2::Init()
{
    GameModeNoWithElevatorsIntro::Init();
    musicPlayer = MusicPlayer::Instance();
    // Inactive from the start; the node is asked to show its bar again in `OnElevatorRise`.
    levelProgressNode->SetNodeActive(false);

    uiGoalCounter->Init();
    uiGoalCounter->SetSprite(widgetIcon);
    // The counter starts from all enemies, hoarders and guards alike, and `EnemyCollection_OnKill`
    // then replaces the figure with those left.
    uiGoalCounter->SetCounterText(ToText(enemyCollection->AllEnemies().Count()));
    // Bound to the mode's own event, so the counter stays out of the intro and appears when
    // `OnStartLevel` raises it.
    EventStartGameplay.Add(uiGoalCounter.Get(), &UIGoalCounter::Appear);

    enemyCollection->EventEnemyKill.Add(this, &GameModeGemRush2::EnemyCollection_OnKill);
    enemyCollection->EventPreHit.Add(this, &GameModeGemRush2::EnemyCollection_OnPrehit);
    alertEnabler->SetHasSound(false);
    // Set on the hero's attacker and not in this mode, so it takes effect before the intro has
    // begun.
    GameConnector::PlayerAttacker()->Crawling = false;
}

void GameModeGemRush2::StartIntro()
{
    gemRushIntro->InitAndStart();
    gemRushIntro->EventIntroEnd.Add(this, &GameModeGemRush2::OnIntroEnd);
}

void GameModeGemRush2::OnIntroEnd()
{
    // The camera is set before the signal, so whoever listens for the end of the intro finds the
    // zoom already under way.
    cameraController->InitialZoomOut(false);
    RaiseIntroEnded();
}

void GameModeGemRush2::OnStartLevel()
{
    DisableProgressBar();
    cameraController->StartGame();
    RaiseStartGameplay();
}

void GameModeGemRush2::EnemyCollection_OnKill(Ref<EnemyFSM> /*enemy*/)
{
    uiGoalCounter->SetCounterText(ToText(enemyCollection->GetEnemiesLeft()));
    uiGoalCounter->StartTextAnim([this] {
        // Asked when the callback runs and not at the kill: if two enemies fall in quick
        // succession, the first animation may already find zero left.
        if (enemyCollection->GetEnemiesLeft() == 0) {
            uiGoalCounter->TickAppears();
        }
    });
}

/// Only a hoarder's last blow is worth slowing down for: it bursts his takings.
void GameModeGemRush2::EnemyCollection_OnPrehit(Ref<EnemyFSM> enemy)
{
    // The cast is tested first and fails for other enemies, whose health is then not read. A
    // hoarder at 2 health is hit without slow motion.
    if (enemy.As<GemHoarderFSM>() && enemy->GetDamageable()->Health() == 1) {
        cameraController->ChangeCamDistance(kLastBlowDistance, kLastBlowZoomSpeed);
        gameplayFlow->GoSlowMo(SlowMoAnimSO::Type::Regular);
    }
}

void GameModeGemRush2::DisableProgressBar()
{
    // The bar is hidden a second after the start, while play is already running.
    SingletonTimer::AddTimer(kProgressBarStay, [this] { levelProgressNode->HideProgressBar(); });
}

/// The exit takes the hero in and waits below until the coins have been paid.
void GameModeGemRush2::OnElevatorEnter()
{
    RaiseEndGameplay();
    // Set in the same call that ends play, well before the result screen is due 1.5 seconds later;
    // the exit must not leave in between.
    endNode->ManualRise = true;
    if (musicPlayer) {
        musicPlayer->GoSilent();
    }
    SingletonTimer::AddTimer(kResultDelay, [this] { ShowResult(); });
}

void GameModeGemRush2::ShowResult()
{
    // Linked before the screen appears, because its closing is what releases the exit. Without
    // this link the hero would stay below.
    uiGemRushScreen->EventClose.Add(endNode.Get(), &LevelEndNode::RiseManually);
    // The total is read when the screen opens and not on entering, so coins credited during the
    // delay are part of it.
    uiGemRushScreen->Appear(MoneyAdder::Instance()->AnalyticsGoldTotal());
}

void GameModeGemRush2::OnElevatorRise()
{
    levelProgressNode->ShowProgressBar(true);
    // The level completes 2.2 seconds after the rise begins, however long the result screen was
    // open before it.
    SingletonTimer::AddTimer(kRideTime, [this] { WinLevel(); });
}

}  // namespace nightjar
