/*
 * Registers a contract's authored fields and rules, and answers lookups by level index and by boss
 * encounter.
 */
#include "levels/progression/level_pack.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"

namespace nightjar {

void LevelInfo::Describe(Type<LevelInfo>& type)
{
    type.Field("scene", &LevelInfo::scene).Required();
    type.Field("overrideLevelType", &LevelInfo::overrideLevelType);
    type.Shorthand("scene");
}

NIGHTJAR_CLASS(LevelPack);

void LevelPack::Describe(Type<LevelPack>& type)
{
    type.Field("packMetaData", &LevelPack::packMetaData).Required();
    type.Field("bossAvatar", &LevelPack::bossAvatar);
    type.Field("bossFullSizeAvatar", &LevelPack::bossFullSizeAvatar);
    type.Field("levelsQueue", &LevelPack::levelsQueue).Required();
    type.Field("shuffledNames", &LevelPack::shuffledNames);
    type.Rule([](const LevelPack& pack, Complaints& complaints) {
        if (pack.levelsQueue.empty()) {
            complaints.emplace_back("a pack needs at least one level");
        }
        if (pack.GetDefaultGameMode() == GameModeType::GemRush) {
            complaints.emplace_back("gem rush must be each level's own override, or its coins are paid twice");
        }
    });
}

const LevelInfo& LevelPack::GetLevelInfo(int index) const
{
    // Clamps at both ends: in a pack of 5, index 7 gives level 4 and -2 gives level 0. An empty
    // list would still be read at 0, so this relies on the rule that demands a level.
    return levelsQueue[std::max(0, std::min(index, GetLevelsCount() - 1))];
}

std::string LevelPack::GetBossName(int packEncounter) const
{
    // The count is passed on unbounded, so a contract met more often than it has names depends on
    // the collection's own indexing.
    return GetPacketMetaData().AvailableBossNames()[packEncounter].Value();
}

}  // namespace nightjar
