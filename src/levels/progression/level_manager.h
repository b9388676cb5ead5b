#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "levels/progression/packs_flow.h"

namespace nightjar {

/// Knows where the player stands, loads levels, and answers all questions about packs.
///
/// The position exists twice. The fields hold the level being played; the save holds where the next launch goes. After
/// a win the save is already a level ahead, and after a failure it is back at the pack's first level.
class LevelManager : public SingletonMono<LevelManager> {
public:
    static constexpr std::string_view CURRENT_LEVEL = "G_Current_Level";
    static constexpr std::string_view CURRENT_PACK = "G_Current_Pack";
    static constexpr std::string_view PREF_PROPOSAL_LVL = "G_ProposalLvl";
    static constexpr std::string_view PREF_PROPOSAL_N = "G_ProposalN";

    /// The shop offers that were finished in this run of the pack.
    struct ProposalRecord {
        int lvl = -1;  // the level of the last one
        int n = 0;     // how many
    };

    struct LocationPacks {
        List<Ref<LevelPack>> packs;
        int index = 0;  // of the current one
    };

    /// Loads the saved position's level. At start-up there is no manager yet, so the flow is given.
    static void GameStart(const PacksFlow& flow);

    int CurrentLevelNumber() const { return currentLevelNumber; }
    int CurrentPackNumber() const { return currentPackNumber; }
    bool IsTutorial() const { return currentPackNumber == 0; }
    /// Across the whole game, counted from 0.
    int GetLevelLinearIndex() const;
    bool IsLastLevel() { return GetPack()->GetLevelsCount() == currentLevelNumber + 1; }

    /// The level's own override; `Default` if it has none.
    GameModeType GetLevelGameMode() { return GetLevelGameMode(currentPackNumber, currentLevelNumber); }
    GameModeType GetLevelGameMode(int pack, int level);
    GameModeType GetDefaultGameMode() { return GetDefaultGameMode(currentPackNumber); }
    GameModeType GetDefaultGameMode(int pack) { return PackOrCached(pack)->GetDefaultGameMode(); }
    bool IsShop() { return GetLevelGameMode() == GameModeType::Shop; }
    /// How many shops came before this level in its pack.
    int CurrentShopNumber();

    /// Stays the pack that this level began in, even once the position has moved on.
    Ref<LevelPack> GetPack();
    Ref<LevelPack> GetPack(int packNumber) const { return packsFlow->GetLevelPack(packNumber); }
    Ref<LevelPack> GetNextPack() const { return GetPack(currentPackNumber + 1); }
    int GetPackNumber() const { return packsFlow->GetPackIndex(currentPackNumber); }

    Ref<LocationSettings> GetLocation();
    Ref<LocationSettings> GetNextLocation() const { return packsFlow->GetNextLocationSettings(currentPackNumber); }
    LocationPacks GetAllPacksForCurrentLocation() const;
    LocationPacks GetCurrentLocation() const { return GetAllPacksForCurrentLocation(); }

    std::string GetBossName(int packLinearIndex) const;
    static int GetContractReward(int contractNumber);
    /// What turrets and lasers multiply their damage by.
    float GetEnemyDamage() const;

    void LoadSavedData();
    void SaveData() const;
    /// Saves the pack's first level as the position.
    void SaveResettedData() const;
    void IncrementCurrentLevel();
    /// Saves the next level as the position, while this one plays to its end.
    void SaveIncrementedLevel();

    void LoadLevel() const;
    void LoadNextLevel();
    /// Back to the saved pack's first level, with nothing that was bought on the way.
    void ReloadPack();
    void SkipLevel();

    void SaveProposal() const;
    static ProposalRecord GetProposal();
    static void ClearProposals();
    /// Whether this level's offer is still to be made. A level that is replayed after a revive has had it.
    bool isProposalUnique() const { return GetProposal().lvl < currentLevelNumber; }

    void DebugNextLevel();
    void DebugPreviousLevel();
    void DebugNextContract();
    void DebugNextLastLevel();

    static void Describe(Type<LevelManager>& type);

    int currentLevelNumber = 0;  // within the pack, from 0
    int currentPackNumber = 0;   // grows for ever; 0 is the tutorial

private:
    void OnWake() override;
    /// The cached pack only for the number that it was taken for: after a contract's last win the position has moved
    /// on.
    Ref<LevelPack> PackOrCached(int pack)
    {
        return currentPack && pack == cachedPackNumber ? currentPack : GetPack(pack);
    }
    void GoTo(int pack, int level);

    List<Ref<PacksFlow>> levelsFlows;
    Ref<PacksFlow> packsFlow;
    Ref<LevelPack> currentPack;
    int cachedPackNumber = 0;  // that currentPack was taken for
};

}  // namespace nightjar
