/*
 * Turns the player's position, a pack and a level number, into scenes, packs and locations, and
 * moves it on. OnWake picks the flow that pack lookups go through, then reads the position from
 * the preferences. Loading a level uses the fields, while SaveIncrementedLevel and
 * SaveResettedData change the save and leave the fields as they were.
 */
#include "levels/progression/level_manager.h"

#include "engine/base/log.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "levels/progression/game_update_service.h"
#include "meta/economy/assets_manager.h"
#include "meta/items/player_inventory.h"
#include "publisher/publishers.h"
#include "services/config/remote_config_initter.h"
#include "services/publishing/ads_name.h"

namespace nightjar {

NIGHTJAR_CLASS(LevelManager);

void LevelManager::Describe(Type<LevelManager>& type)
{
    type.Field("levelsFlows", &LevelManager::levelsFlows).Required();
    type.Field("currentLevelNumber", &LevelManager::currentLevelNumber);
    type.Field("currentPackNumber", &LevelManager::currentPackNumber);
    type.Method("SkipLevel", &LevelManager::SkipLevel);
}

void LevelManager::OnWake()
{
    int flowIndex = RemoteConfigInitter::levelsFlowIndex;
    if (!levelsFlows.HasIndex(flowIndex)) {
        Log::Error("There is no order of contracts number {}; playing the first", flowIndex);
        flowIndex = 0;
    }
    // Must be set before ReloadPack, which ends by loading a scene through it.
    packsFlow = levelsFlows[flowIndex];

    if (GameUpdateService::IsServiceNeedUpdate(GameService::LevelManager)) {
        ReloadPack();
        GameUpdateService::CommitUpdate(GameService::LevelManager);
    }
    LoadSavedData();
}

void LevelManager::GameStart(const PacksFlow& flow)
{
    Scenes::Load(flow.GetLevelScene(Preferences::GetInt(CURRENT_PACK), Preferences::GetInt(CURRENT_LEVEL)));
}

int LevelManager::GetLevelLinearIndex() const
{
    // With packs of 3 and 5 levels before it, level 1 of pack 2 has index 1 + 3 + 5 = 9.
    int index = currentLevelNumber;
    for (int pack = 0; pack < currentPackNumber; ++pack) {
        index += packsFlow->GetLevelsCount(pack);
    }
    return index;
}

GameModeType LevelManager::GetLevelGameMode(int pack, int level)
{
    return PackOrCached(pack)->GetLevelInfo(level).overrideLevelType;
}

int LevelManager::CurrentShopNumber()
{
    int shops = 0;
    for (int level = 0; level < currentLevelNumber; ++level) {
        shops += GetLevelGameMode(currentPackNumber, level) == GameModeType::Shop ? 1 : 0;
    }
    return shops;
}

Ref<LevelPack> LevelManager::GetPack()
{
    // Filled once and then kept, even when IncrementCurrentLevel changes currentPackNumber.
    // cachedPackNumber records the number it belongs to, so that PackOrCached does not return it
    // for another pack.
    if (!currentPack) {
        currentPack = GetPack(currentPackNumber);
        cachedPackNumber = currentPackNumber;
    }
    return currentPack;
}

Ref<LocationSettings> LevelManager::GetLocation()
{
    const Ref<LocationSettings> ofMode = packsFlow->GetGameModeLocation(GetLevelGameMode());
    return ofMode ? ofMode : packsFlow->GetLocationSettings(currentPackNumber);
}

LevelManager::LocationPacks LevelManager::GetAllPacksForCurrentLocation() const
{
    const auto [locationPack, index] = packsFlow->GetLocationPack(currentPackNumber);
    return {locationPack.PacksForLocation(), index};
}

std::string LevelManager::GetBossName(int packLinearIndex) const
{
    const Ref<LevelPack> pack = GetPack(packLinearIndex);
    int encounters = 0;
    for (int earlier = 0; earlier < packLinearIndex; ++earlier) {
        // Contracts are of one kind when they share the same metadata object, hence the comparison
        // of addresses. If packs 1, 3 and 4 share one, pack 4 has had 2 encounters.
        encounters += &GetPack(earlier)->GetPacketMetaData() == &pack->GetPacketMetaData() ? 1 : 0;
    }
    return pack->GetBossName(encounters);
}

int LevelManager::GetContractReward(int contractNumber)
{
    return AssetsManager::Instance()->GetContractsReward(contractNumber);
}

float LevelManager::GetEnemyDamage() const
{
    return AssetsManager::Instance()->GetEnemyDamage(currentPackNumber);
}

void LevelManager::LoadSavedData()
{
    currentPackNumber = Preferences::GetInt(CURRENT_PACK);
    currentLevelNumber = Preferences::GetInt(CURRENT_LEVEL);
}

void LevelManager::SaveData() const
{
    Preferences::SetInt(CURRENT_PACK, currentPackNumber);
    Preferences::SetInt(CURRENT_LEVEL, currentLevelNumber);
}

void LevelManager::SaveResettedData() const
{
    Preferences::SetInt(CURRENT_PACK, currentPackNumber);
    Preferences::SetInt(CURRENT_LEVEL, 0);
}

void LevelManager::IncrementCurrentLevel()
{
    // Has to be asked before the increment, as it concerns the level being left. In a pack of 5,
    // leaving level 4 wipes the inventory and the proposal record, and the position becomes level
    // 0 of the next pack.
    if (IsLastLevel()) {
        PlayerInventory::ClearPrefs();
        ClearProposals();
    }
    if (++currentLevelNumber >= GetPack()->GetLevelsCount()) {
        currentLevelNumber = 0;
        ++currentPackNumber;
    }
    SaveData();
}

void LevelManager::SaveIncrementedLevel()
{
    // The increment works on the fields, so they are put back once the save holds the next level.
    // On a pack's last level the inventory and the proposal record are cleared all the same.
    const std::pair playing(currentPackNumber, currentLevelNumber);
    IncrementCurrentLevel();
    std::tie(currentPackNumber, currentLevelNumber) = playing;
}

void LevelManager::LoadLevel() const
{
    Scenes::Load(packsFlow->GetLevelScene(currentPackNumber, currentLevelNumber));
}

void LevelManager::LoadNextLevel()
{
    IncrementCurrentLevel();
    // The position is already the next level here, and the ad check gets a count from 1: leaving
    // the game's first level asks about 2.
    if (Publishers::B().IsAdOnForLevel(AdsName::level_win, GetLevelLinearIndex() + 1)) {
        Publishers::B().OpenAd(AdsName::level_win);
    }
    LoadLevel();
}

void LevelManager::ReloadPack()
{
    // Restarts the saved pack, not the one in the fields: after a contract's last win the save may
    // already name the next.
    LoadSavedData();
    currentLevelNumber = 0;
    SaveData();
    PlayerInventory::ClearPrefs();
    ClearProposals();
    LoadLevel();
}

void LevelManager::SkipLevel()
{
    SaveData();
    LoadLevel();
}

void LevelManager::SaveProposal() const
{
    Preferences::SetInt(PREF_PROPOSAL_LVL, currentLevelNumber);
    Preferences::SetInt(PREF_PROPOSAL_N, GetProposal().n + 1);
}

LevelManager::ProposalRecord LevelManager::GetProposal()
{
    return {.lvl = Preferences::GetInt(PREF_PROPOSAL_LVL, -1), .n = Preferences::GetInt(PREF_PROPOSAL_N)};
}

void LevelManager::ClearProposals()
{
    Preferences::Delete(PREF_PROPOSAL_LVL);
    Preferences::Delete(PREF_PROPOSAL_N);
}

void LevelManager::DebugNextLevel()
{
    IncrementCurrentLevel();
    SkipLevel();
}

void LevelManager::DebugPreviousLevel()
{
    // Going back from level 0 lands on the previous pack's last level; the tutorial's first level
    // has nothing before it and is loaded again.
    if (currentLevelNumber > 0 || currentPackNumber == 0) {
        GoTo(currentPackNumber, std::max(currentLevelNumber - 1, 0));
    } else {
        GoTo(currentPackNumber - 1, packsFlow->GetLevelsCount(currentPackNumber - 1) - 1);
    }
}

void LevelManager::DebugNextContract()
{
    GoTo(currentPackNumber + 1, 0);
}

void LevelManager::DebugNextLastLevel()
{
    const int pack = currentPackNumber + (IsLastLevel() ? 1 : 0);
    GoTo(pack, packsFlow->GetLevelsCount(pack) - 1);
}

void LevelManager::GoTo(int pack, int level)
{
    currentPackNumber = pack;
    currentLevelNumber = level;
    SkipLevel();
}

}  // namespace nightjar
