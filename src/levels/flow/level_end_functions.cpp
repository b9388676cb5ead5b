/*
 * Turns the outcomes announced by LevelFlowController into saves, reports, screens and the next
 * load. A win played out passes through OnGameplayEnded, which saves, and then OnLevelCompleted,
 * which leaves the level; gameplayEnded links the two so that progress is saved once. A failure
 * stops play, records the loss and then waits for a choice on the fail screen, whose events lead
 * to the continue and restart methods.
 */
#include "levels/flow/level_end_functions.h"

#include "engine/content/type.h"
#include "engine/physics/rigid_body.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/time.h"
#include "engine/text/number_text.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/chunks_manager.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/progression/level_manager.h"
#include "levels/set_pieces/level_end_node.h"
#include "meta/economy/money_adder.h"
#include "meta/items/player_inventory.h"
#include "player/character/attacker_module.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/character/player_target_unit.h"
#include "player/health/player_stats_handler.h"
#include "player/input/joystick.h"
#include "publisher/publishers.h"
#include "services/audio/music_player.h"
#include "services/edition/exchange_manager.h"
#include "services/publishing/ads_name.h"
#include "services/publishing/level_event_wrapper.h"
#include "services/publishing/ostrel_ads_manager.h"
#include "services/publishing/ostrel_wrapper.h"
#include "ui/boss/ui_boss_hp_bar.h"
#include "ui/screens/dialogs/ui_rate_us_screen.h"
#include "ui/screens/fail/ui_death_screen.h"
#include "ui/shell/ui_connector.h"
#include "ui/shell/ui_transition.h"
#include "units/skins/player_skin_host.h"

#include <fmt/format.h>

namespace nightjar {
namespace {

// Seconds after a failure.
constexpr float kFailScreenDelay = 0.6f;
// Twice the fail screen's delay, so the camera keeps running for 0.6 seconds after the screen is
// called up.
constexpr float kCameraStopDelay = 1.2f;

/// Reports and advert switches count levels from 1.
int LevelNumber()
{
    return LevelManager::Instance()->GetLevelLinearIndex() + 1;
}

}  // namespace

NIGHTJAR_CLASS(LevelEndFunctions);

void LevelEndFunctions::Describe(Type<LevelEndFunctions>& type)
{
    type.Field("flowController", &LevelEndFunctions::flowController).Required();
    type.Field("killsN", &LevelEndFunctions::killsN).Required();
}

void LevelEndFunctions::OnWake()
{
    flowController->EventGameplayEnded.Add(this, &LevelEndFunctions::OnGameplayEnded);
    flowController->EventLevelCompleted.Add(this, &LevelEndFunctions::OnLevelCompleted);
    flowController->EventLevelFailed.Add(this, &LevelEndFunctions::OnLevelFailed);
}

void LevelEndFunctions::IncreaseLevelData()
{
    // Reads back what ProceedLevelProgress saved, so it belongs after a win has been saved. From
    // here on LevelManager already stands on the next level, and the flag makes EndLevel load that
    // one and not the one after it.
    LevelManager::Instance()->LoadSavedData();
    levelIncreased = true;
}

void LevelEndFunctions::OnGameplayEnded()
{
    // Tells OnLevelCompleted that progress is saved here and that there is play to wind down.
    gameplayEnded = true;
    EventGameplayFinished.Raise();
    if (LevelManager::Instance()->IsLastLevel()) {
        EventContractLastGameplayEnded.Raise();
    }
    // The listeners run before the save, so what they store, such as an adjusted difficulty, is
    // set by the time the progress is written and reported.
    EventLevelEnd.Raise();
    ProceedLevelProgress();
}

void LevelEndFunctions::ProceedLevelProgress() const
{
    LevelManager& levels = *LevelManager::Instance();
    // A shop sends no gold event, and its report below carries no data on the hero.
    if (!levels.IsShop()) {
        MoneyAdder::Instance()->SendGoldAnalyticsEvent();
    }
    levels.SaveIncrementedLevel();
    if (levels.IsShop()) {
        LevelEventWrapper::TrackLevelCompleted(LevelNumber(), killsN);
    } else {
        LevelEventWrapper::TrackLevelCompleted(LevelNumber(), killsN,
                                               ChunksManager::Instance()->GetFinishedChunkString());
    }
}

void LevelEndFunctions::OnLevelCompleted()
{
    // A shop is completed without any play, so its progress is still to be saved.
    if (!gameplayEnded) {
        ProceedLevelProgress();
    }
    // This way out loads at once, with no iris, no advert and no outcome event.
    if (finishInstantly) {
        EndLevel();
        return;
    }
    if (gameplayEnded) {
        CameraController2::Instance()->SetEnabled(false);
        // Play runs at GameplayFlow::timeScaleDefault, 1.1, or slower during an effect; the
        // transition gets plain time.
        Time::SetScale(1);
    }
    EndLevelAfterTransition();
    ReportOutcome(true);
}

void LevelEndFunctions::EndLevelAfterTransition()
{
    if (const Ref<MusicPlayer> music = MusicPlayer::Instance()) {
        music->GoSilentInstantly();
    }
    const Ref<UITransition> iris = UIConnector::GetTransition();
    iris->In();
    // The load waits until the iris has closed, so the change of scene is hidden, and the advert
    // is requested after it.
    iris->EventInEnd.Add(this, [this] {
        EndLevel();
        OstrelAdsManager::TryShowInterstitial("ad_interstitial_endlevel", UIRateUsScreen::IsRateShown());
    });
}

void LevelEndFunctions::EndLevel() const
{
    // Exactly one of the two steps forward may happen: IncreaseLevelData has either made it
    // already, or LoadNextLevel makes it now.
    if (levelIncreased) {
        LevelManager::Instance()->LoadLevel();
    } else {
        LevelManager::Instance()->LoadNextLevel();
    }
}

void LevelEndFunctions::OnLevelFailed(bool died)
{
    StopPlay(died);
    RecordFailure();
    ShowFailScreen();
    ReportOutcome(false);
}

void LevelEndFunctions::StopPlay(bool died)
{
    // After a death the camera follows the skin's root bone. A failure without a death leaves its
    // target as it was.
    if (died) {
        CameraController2::Instance()->target = GameConnector::GetPlayerSkinHost()->RootBone()->GetTransform();
    }
    if (const Ref<MusicPlayer> music = MusicPlayer::Instance()) {
        music->GoSilent();
    }
    // A level may have no exit, and there may be no music player, hence the checks.
    if (const Ref<LevelEndNode> exit = LevelEndNode::Instance()) {
        exit->SetEnabled(false);
    }
    GameConnector::Player()->SetEnabled(false);
    GameConnector::PlayerAttacker()->SetEnabled(false);
    GameConnector::PlayerUnit()->DisableTargeting();
}

void LevelEndFunctions::RecordFailure() const
{
    // The report goes first, because its text reads the health and armor that ResetState changes
    // further down.
    OstrelWrapper::TrackLevelFailed(LevelNumber(), killsN, ChunksManager::Instance()->GetFailedChunkString());
    // Kept in the preferences, the mark outlasts a game that is closed on the fail screen.
    // Continuing and restarting both set it back to 0.
    Preferences::SetInt(kUndecidedKey, 1);
    LevelEventWrapper::ResetTrackLevel();
    Joystick::Instance()->Appear(false);
    MoneyAdder::Instance()->SendGoldAnalyticsEvent();
    GameConnector::PlayerStats()->ResetState();
    // Only the save goes back to the pack's first level; ContinueLevelOnDeath relies on
    // LevelManager still holding the failed one.
    LevelManager::Instance()->SaveResettedData();
    UIConnector::GetBossHPBar()->GetObject().SetActive(false);
}

void LevelEndFunctions::ShowFailScreen()
{
    const Ref<UIDeathScreen> screen = UIConnector::GetDeathScreen();
    // The choices are connected now, before the timer can bring the screen up.
    screen->EventContractContinued.Add(this, &LevelEndFunctions::ContinueLevelOnDeath);
    screen->EventContractContinuedJifen.Add(this, &LevelEndFunctions::ContinueLevelOnDeathJifen);
    screen->EventContractRestarted.Add(this, &LevelEndFunctions::RestartContractOnDeath);
    SingletonTimer::AddTimer(kFailScreenDelay, [screen] { screen->Appear(); });
    SingletonTimer::AddTimer(kCameraStopDelay, [] { CameraController2::Instance()->SetEnabled(false); });
}

void LevelEndFunctions::ReportOutcome(bool passed)
{
    // The level here is the index from 0, unlike in the reports that use LevelNumber: the first
    // level is 0 here and 1 there.
    Publishers::B().Event("self_inGame",
                          {
                              {"level", ToText(LevelManager::Instance()->GetLevelLinearIndex())},
                              {"pass", passed ? "1" : "0"},
                              {"revive", ToText(restartTimeCount)},
                              {"hp", fmt::format("{:.7G}", GameConnector::PlayerStats()->HealthPercentage())},
                          });
    restartTimeCount = 0;
}

void LevelEndFunctions::ContinueLevelOnDeath()
{
    Preferences::SetInt(kUndecidedKey, 0);
    // Writes the position LevelManager still holds over the reset one from RecordFailure, so the
    // player is back on the failed level in the save too.
    LevelManager::Instance()->SaveData();
    LevelManager::Instance()->LoadLevel();
    GameConnector::PlayerStats()->ResetState();
    EventContinueOnDeath.Raise();
}

void LevelEndFunctions::ContinueLevelOnDeathJifen()
{
    // With 2 revives the level continues and 1 is left. With none, the undecided mark stays set
    // and the player still has to choose.
    if (ExchangeManager::ReviveCount() > 0) {
        ContinueLevelOnDeath();
        ExchangeManager::SetReviveCount(ExchangeManager::ReviveCount() - 1);
    }
}

void LevelEndFunctions::RestartContractOnDeath()
{
    // Asked before ReloadPack, so the advert switch is looked up for the level that was failed and
    // not for the pack's first.
    if (Publishers::B().IsAdOnForLevel(AdsName::level_fail, LevelNumber())) {
        Publishers::B().OpenAd(AdsName::level_fail);
    }
    ++restartTimeCount;
    Preferences::SetInt(kUndecidedKey, 0);
    LevelManager::Instance()->ReloadPack();
    GameConnector::PlayerStats()->ResetState();
    // A restart also drops the stored inventory, which continuing leaves alone.
    PlayerInventory::ClearPrefs();
}

}  // namespace nightjar
