/*
 * Keeps the list of waits between heroes and a saved place in it. GetCurrentPackProbability reads
 * the wait at that place, and SetNextProbability moves the place on by one until it rests on the
 * last entry. The lists can be replaced from JSON while the place stays in the preferences, so
 * both methods limit the index to the list's present length.
 */
#include "meta/rewards/boss_reward_packs_probability_so.h"

#include "engine/content/json.h"
#include "engine/prefs/preferences.h"

namespace nightjar {

NIGHTJAR_CLASS(BossRewardPacksProbabilitySO);

namespace {

constexpr int kShortestWait = 2;  // contracts; one would leave the odds nothing to grow over

}  // namespace

void BossRewardPacksProbabilitySO::SerializableData::Describe(Type<SerializableData>& type)
{
    type.Field("packsProbabilities", &SerializableData::packsProbabilities);
    type.Field("defaultPacks", &SerializableData::defaultPacks);
}

void BossRewardPacksProbabilitySO::Describe(Type<BossRewardPacksProbabilitySO>& type)
{
    type.Field("packsProbabilities", &BossRewardPacksProbabilitySO::packsProbabilities);
    type.Field("defaultPacks", &BossRewardPacksProbabilitySO::defaultPacks);
    type.Rule(&BossRewardPacksProbabilitySO::Check);
}

void BossRewardPacksProbabilitySO::Check(Complaints& complaints) const
{
    for (const int packs : packsProbabilities) {
        if (packs < kShortestWait) {
            complaints.push_back("a wait of " + std::to_string(packs) + " contracts is too short; 2 is the least");
        }
    }
}

int BossRewardPacksProbabilitySO::currentID()
{
    return Preferences::GetInt(PREFS_LAST_PROBABILITY_ID);
}

int BossRewardPacksProbabilitySO::GetCurrentPackProbability() const
{
    if (packsProbabilities.empty()) {
        return defaultPacks;
    }
    // The saved place may lie beyond a shorter list loaded since: place 4 reads 40 from 5, 7, 10,
    // 20, 40, but the last of three waits at index 2.
    return packsProbabilities[std::min(currentID(), packsProbabilities.Count() - 1)];
}

void BossRewardPacksProbabilitySO::SetNextProbability() const
{
    // With no entries the limit below would be -1, and that would be saved as the place.
    if (packsProbabilities.empty()) {
        return;
    }
    Preferences::SetInt(PREFS_LAST_PROBABILITY_ID, std::min(currentID() + 1, packsProbabilities.Count() - 1));
}

std::string BossRewardPacksProbabilitySO::GetJson() const
{
    return ToJson(SerializableData{.packsProbabilities = packsProbabilities, .defaultPacks = defaultPacks});
}

void BossRewardPacksProbabilitySO::LoadFromJson(std::string_view json)
{
    // The text is read into a copy, so a failed read leaves both fields as they were.
    SerializableData data{.packsProbabilities = packsProbabilities, .defaultPacks = defaultPacks};
    if (json.empty() || !FromJson(json, data)) {
        return;
    }
    packsProbabilities = std::move(data.packsProbabilities);
    defaultPacks = data.defaultPacks;
}

}  // namespace nightjar
