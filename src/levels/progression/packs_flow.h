#pragma once

#include "levels/progression/level_pack.h"

namespace nightjar {

class LocationSettings;

/// The order of the contracts. It turns a pack's linear index, which grows for ever, into one of its packs: 0 is the
/// tutorial, then comes each pack once, and then those from `cycleOffset` on, round and round.
class PacksFlow : public Asset {
public:
    /// The packs that share a look.
    class LocationPack {
    public:
        Ref<LocationSettings> Location() const { return location; }
        const List<Ref<LevelPack>>& PacksForLocation() const { return packsForLocation; }
        Ref<LevelPack> GetPack(int index) const { return packsForLocation[index]; }
        int GetPacksCount() const { return packsForLocation.Count(); }

        static void Describe(Type<LocationPack>& type);

    private:
        Ref<LocationSettings> location;
        List<Ref<LevelPack>> packsForLocation;
    };

    struct PlaceInLocation {
        const LocationPack& locationPack;
        int index;
    };

    PlaceInLocation GetLocationPack(int linearIndex) const;
    Ref<LevelPack> GetLevelPack(int linearIndex) const;
    const List<Ref<LevelPack>>& GetLevelPacks(int linearIndex) const;
    const SceneReference& GetLevelScene(int linearIndex, int level) const;
    int GetLevelsCount(int linearIndex) const { return GetLevelPack(linearIndex)->GetLevelsCount(); }

    Ref<LocationSettings> GetLocationSettings(int linearIndex) const;
    /// That of the first later pack which lies elsewhere; its own if the cycle never leaves it.
    Ref<LocationSettings> GetNextLocationSettings(int linearPackIndex) const;
    /// None for a mode that has no look of its own.
    Ref<LocationSettings> GetGameModeLocation(GameModeType mode) const;

    /// A pack's place among all those after the tutorial, counted from 0.
    int GetCycledIndex(int linearIndex) const;
    int GetPackIndex(int linearIndex) const { return GetCycledIndex(linearIndex); }
    /// Without the tutorial.
    int GetTotalPackCount() const;

    static void Describe(Type<PacksFlow>& type);

private:
    void CheckAuthoring(Complaints& complaints) const;

    int cycleOffset = 0;  // how many packs are played only once
    Ref<LocationSettings> gemRushLocation;
    Ref<LocationSettings> fixedLocation;  // kept with the flow, but not used
    LocationPack tutorLocationPack;
    List<LocationPack> cycleLocationPacks;
};

}  // namespace nightjar
