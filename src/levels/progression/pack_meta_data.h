#pragma once

#include "engine/content/asset.h"
#include "foundation/collections/cyclic_collection.h"
#include "levels/modes/game_mode_type.h"
#include "services/localisation/localized_string.h"

namespace nightjar {

class Sprite;

/// What several contracts can have in common: how their levels are played, and who waits at their end.
class PackMetaData {
public:
    using CyclicCollectionLocalizedString = CyclicCollection<LocalizedString>;

    GameModeType DefaultGameMode() const { return defaultGameMode; }
    /// The boss's portrait on the contract's progress bar.
    Ref<Sprite> LevelNodePreview() const { return levelNodePreview; }
    /// His picture at full size.
    Ref<Sprite> CardImage() const { return cardImage; }
    const CyclicCollectionLocalizedString& AvailableBossNames() const { return availableBossNames; }

    static void Describe(Type<PackMetaData>& type);

private:
    GameModeType defaultGameMode = GameModeType::Default;
    Ref<Sprite> levelNodePreview;
    Ref<Sprite> cardImage;
    CyclicCollectionLocalizedString availableBossNames;
};

class PackMetaDataSO : public Asset {
public:
    const PackMetaData& data() const { return packMetaData; }

    static void Describe(Type<PackMetaDataSO>& type);

private:
    PackMetaData packMetaData;
};

}  // namespace nightjar
