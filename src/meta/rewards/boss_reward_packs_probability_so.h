#pragma once

#include "engine/content/asset.h"

namespace nightjar {

/// Paces the heroes that bosses drop: after how many contracts without one the odds are at their best. Each hero won
/// makes the next wait longer. The place in the list is kept in the save.
class BossRewardPacksProbabilitySO : public Asset {
public:
    static constexpr std::string_view PREFS_LAST_PROBABILITY_ID = "G_LastProbabilityID";

    int GetCurrentPackProbability() const;
    void SetNextProbability() const;

    std::string GetJson() const;
    /// A text that is empty or cannot be read changes nothing.
    void LoadFromJson(std::string_view json);

    static void Describe(Type<BossRewardPacksProbabilitySO>& type);

private:
    struct SerializableData {
        static void Describe(Type<SerializableData>& type);

        List<int> packsProbabilities;
        int defaultPacks = 0;
    };

    static int currentID();
    void Check(Complaints& complaints) const;

    List<int> packsProbabilities{5, 7, 10, 20, 40};
    int defaultPacks = 5;  // while the list is empty
};

}  // namespace nightjar
