/*
 * Hooks the level's opening work onto the flow controller's events. At init it settles a run left
 * undecided, at the intro's start it sets up music and haptics, and when play begins it shows the
 * game menu and opens the gate that GameplayStarted reports. The subscriptions are made on waking,
 * because the flow controller raises the first event in its own start step.
 */
#include "levels/flow/level_start_functions.h"

#include "engine/content/type.h"
#include "engine/prefs/preferences.h"
#include "levels/flow/level_end_functions.h"
#include "levels/flow/level_flow_controller.h"
#include "levels/progression/level_manager.h"
#include "meta/items/player_inventory.h"
#include "player/character/game_connector.h"
#include "player/health/player_stats_handler.h"
#include "services/audio/ingame_settings.h"
#include "services/audio/music_player.h"
#include "services/haptics/singleton_haptic.h"
#include "ui/hud/ui_game_menu.h"
#include "ui/shell/ui_connector.h"

namespace nightjar {

NIGHTJAR_CLASS(LevelStartFunctions);

void LevelStartFunctions::Describe(Type<LevelStartFunctions>& type)
{
    type.Field("flowController", &LevelStartFunctions::flowController).Required();
    type.Field("levelManager", &LevelStartFunctions::levelManager).Required();
    type.Field("gameplayStarted", &LevelStartFunctions::gameplayStarted);
}

bool LevelStartFunctions::IsContractStartLevel() const
{
    // Pack 3, level 0 qualifies if the proposal was unique on waking; pack 0 never does, nor does
    // level 1 of any pack.
    return levelManager->currentLevelNumber == 0 && levelManager->currentPackNumber > 0 && wasProposalUnique;
}

void LevelStartFunctions::OnWake()
{
    // Kept from this moment, so later answers of IsContractStartLevel don't change with the
    // proposal's state.
    wasProposalUnique = levelManager->isProposalUnique();
    flowController->EventInitStarted.Add(this, &ForfeitAbandonedRun);
    flowController->EventIntroStarted.Add(this, &OnIntroStarted);
    flowController->EventGameplayStarted.Add(this, &LevelStartFunctions::OnGameplayStarted);
}

/// Closing the game on the fail screen costs the run, just as giving up does.
void LevelStartFunctions::ForfeitAbandonedRun()
{
    if (Preferences::GetInt(LevelEndFunctions::kUndecidedKey) == 1) {
        GameConnector::PlayerStats()->ResetState();
        PlayerInventory::ClearPrefs();
        // Clearing the flag keeps the next level's init from wiping the run again.
        Preferences::SetInt(LevelEndFunctions::kUndecidedKey, 0);
    }
}

void LevelStartFunctions::OnIntroStarted()
{
    if (const Ref<MusicPlayer> music = MusicPlayer::Instance()) {
        music->PlayTheMusicOnce();
        music->GoSilent();
    }
    SingletonHaptic::hasHaptic = Preferences::GetInt(IngameSettings::kVibroMutedKey) != 1;
}

void LevelStartFunctions::OnGameplayStarted()
{
    if (const Ref<MusicPlayer> music = MusicPlayer::Instance()) {
        music->GoNormal();
    }
    UIConnector::GetGameMenu()->Appear();
    // Set before the contract event, so its listeners already find the gate open.
    gameplayStarted = true;
    if (IsContractStartLevel()) {
        EventContractGameplayStarted.Raise();
    }
}

}  // namespace nightjar
