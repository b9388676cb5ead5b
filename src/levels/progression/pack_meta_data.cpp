/*
 * Registers the authored data that contracts can share, and the asset that wraps it so that
 * several packs can refer to one copy.
 */
#include "levels/progression/pack_meta_data.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"

namespace nightjar {

void PackMetaData::Describe(Type<PackMetaData>& type)
{
    type.Field("defaultGameMode", &PackMetaData::defaultGameMode);
    type.Field("levelNodePreview", &PackMetaData::levelNodePreview).Required();
    type.Field("cardImage", &PackMetaData::cardImage).Required();
    type.Field("availableBossNames", &PackMetaData::availableBossNames).Required();
    type.Rule([](const PackMetaData& data, Complaints& complaints) {
        // LevelPack::GetBossName reads a name even on the first encounter, at index 0, so an empty
        // list would have nothing to give.
        if (data.availableBossNames.Length() == 0) {
            complaints.emplace_back("availableBossNames needs at least one name");
        }
    });
}

NIGHTJAR_CLASS(PackMetaDataSO);

void PackMetaDataSO::Describe(Type<PackMetaDataSO>& type)
{
    type.Field("packMetaData", &PackMetaDataSO::packMetaData).Required();
}

}  // namespace nightjar
