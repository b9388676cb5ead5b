#pragma once

#include "foundation/scene/scene_reference.h"
#include "levels/progression/pack_meta_data.h"

namespace nightjar {

struct LevelInfo {
    static void Describe(Type<LevelInfo>& type);

    SceneReference scene;
    GameModeType overrideLevelType = GameModeType::Default;  // Default leaves the choice to the pack
};

/// One contract: a run of levels that is lost as a whole.
class LevelPack : public Asset {
public:
    /// An index outside the pack gives its first or its last level.
    const LevelInfo& GetLevelInfo(int index) const;
    const SceneReference& GetScene(int index) const { return GetLevelInfo(index).scene; }
    int GetLevelsCount() const { return levelsQueue.Count(); }

    const PackMetaData& GetPacketMetaData() const { return packMetaData->data(); }
    GameModeType GetDefaultGameMode() const { return GetPacketMetaData().DefaultGameMode(); }
    Ref<Sprite> GetBossAvatar() const { return GetPacketMetaData().LevelNodePreview(); }
    Ref<Sprite> GetBossFullSizeAvatar() const { return GetPacketMetaData().CardImage(); }
    /// `packEncounter` is how many contracts of the same kind came before.
    std::string GetBossName(int packEncounter) const;

    static void Describe(Type<LevelPack>& type);

private:
    Ref<PackMetaDataSO> packMetaData;
    List<LevelInfo> levelsQueue;

    // Kept with the pack, but the game shows those of the metadata.
    Ref<Sprite> bossAvatar;
    Ref<Sprite> bossFullSizeAvatar;
    List<LocalizedString> shuffledNames;
};

}  // namespace nightjar
