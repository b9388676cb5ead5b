/*
 * Maps an ever-growing pack number to a pack and its location. Number 0 is the tutorial, higher
 * numbers run through the location packs in order, and past the end they repeat a tail of that
 * order. GetLocationPack does the mapping, and the lookups of packs, scenes and locations are
 * built on it.
 */
#include "levels/progression/packs_flow.h"

#include "engine/content/type.h"
#include "levels/locations/location_settings.h"

namespace nightjar {

void PacksFlow::LocationPack::Describe(Type<LocationPack>& type)
{
    type.Field("location", &LocationPack::location).Required();
    type.Field("packsForLocation", &LocationPack::packsForLocation).Required();
}

NIGHTJAR_CLASS(PacksFlow);

void PacksFlow::Describe(Type<PacksFlow>& type)
{
    type.Field("cycleOffset", &PacksFlow::cycleOffset);
    type.Field("gemRushLocation", &PacksFlow::gemRushLocation);
    type.Field("fixedLocation", &PacksFlow::fixedLocation);
    type.Field("tutorLocationPack", &PacksFlow::tutorLocationPack).Required();
    type.Field("cycleLocationPacks", &PacksFlow::cycleLocationPacks).Required();
    type.Rule(&PacksFlow::CheckAuthoring);
}

PacksFlow::PlaceInLocation PacksFlow::GetLocationPack(int linearIndex) const
{
    // Only a damaged save holds a negative position, and that starts over.
    if (linearIndex <= 0) {
        return {tutorLocationPack, 0};
    }
    // The walk takes each entry's size off the index. With entries of 3 and 4 packs, number 5
    // becomes index 4, passes the first entry and ends at index 1 of the second.
    int index = GetCycledIndex(linearIndex);
    for (const LocationPack& locationPack : cycleLocationPacks) {
        if (index < locationPack.GetPacksCount()) {
            return {locationPack, index};
        }
        index -= locationPack.GetPacksCount();
    }
    throw Fault("the flow has no pack " + std::to_string(linearIndex));
}

Ref<LevelPack> PacksFlow::GetLevelPack(int linearIndex) const
{
    const auto [locationPack, index] = GetLocationPack(linearIndex);
    return locationPack.GetPack(index);
}

const List<Ref<LevelPack>>& PacksFlow::GetLevelPacks(int linearIndex) const
{
    return GetLocationPack(linearIndex).locationPack.PacksForLocation();
}

const SceneReference& PacksFlow::GetLevelScene(int linearIndex, int level) const
{
    return GetLevelPack(linearIndex)->GetScene(level);
}

Ref<LocationSettings> PacksFlow::GetLocationSettings(int linearIndex) const
{
    return GetLocationPack(linearIndex).locationPack.Location();
}

Ref<LocationSettings> PacksFlow::GetNextLocationSettings(int linearPackIndex) const
{
    const LocationPack& here = GetLocationPack(linearPackIndex).locationPack;
    // Entries are compared by address, so two entries with the same settings still count as a
    // change of place. The step limit ends the search when no other entry exists, and the current
    // location is given.
    for (int step = 1; step <= GetTotalPackCount(); ++step) {
        if (const LocationPack& there = GetLocationPack(linearPackIndex + step).locationPack; &there != &here) {
            return there.Location();
        }
    }
    return here.Location();
}

Ref<LocationSettings> PacksFlow::GetGameModeLocation(GameModeType mode) const
{
    // Null means that the mode has no place of its own; LevelManager::GetLocation then takes the
    // pack's.
    return mode == GameModeType::GemRush ? gemRushLocation : nullptr;
}

int PacksFlow::GetCycledIndex(int linearIndex) const
{
    const int total = GetTotalPackCount();
    if (linearIndex <= total || linearIndex < tutorLocationPack.GetPacksCount()) {
        return std::max(linearIndex - 1, 0);
    }
    // The first cycleOffset packs are played once and the rest repeat. With 10 packs and an offset
    // of 4, number 10 gives index 9, 11 gives 4, 16 gives 9 and 17 gives 4 again.
    return cycleOffset + (linearIndex - total - 1) % (total - cycleOffset);
}

int PacksFlow::GetTotalPackCount() const
{
    int total = 0;
    for (const LocationPack& locationPack : cycleLocationPacks) {
        total += locationPack.GetPacksCount();
    }
    return total;
}

void PacksFlow::CheckAuthoring(Complaints& complaints) const
{
    // Number 0 maps to the tutorial's first pack and 1 already to the cycle, so a second tutorial
    // pack could not be reached.
    if (tutorLocationPack.GetPacksCount() != 1) {
        complaints.emplace_back("the tutorial is exactly one pack");
    }
    // An offset equal to the total would make GetCycledIndex take a remainder by zero.
    if (cycleOffset < 0 || cycleOffset >= GetTotalPackCount()) {
        complaints.emplace_back("cycleOffset must leave at least one pack to repeat");
    }
    List<Ref<LocationSettings>> locations{tutorLocationPack.Location(), gemRushLocation};
    for (const LocationPack& locationPack : cycleLocationPacks) {
        locations.push_back(locationPack.Location());
    }
    LocationSettings::CheckPalettesAlike(locations, complaints);
}

}  // namespace nightjar
