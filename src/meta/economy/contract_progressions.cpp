/*
 * Answers what a contract pays and how hard it hits from two lists indexed by contract. The first
 * question to an asset gives the publisher's numbers one chance to replace the authored list, and
 * the answer then comes from whichever list is in place.
 */
#include "meta/economy/contract_progressions.h"

#include "engine/content/type.h"
#include "meta/economy/remote_numbers.h"
#include "services/config/remote_config_initter.h"

namespace nightjar {

NIGHTJAR_CLASS(ContractDamageProgression);
NIGHTJAR_CLASS(ContractRewardProgression);

namespace {

// With three entries, index 1 reads entry 1 and index 7 reads min(7, 2), the last. Just the upper
// end is clamped, so the index must not be negative, and the table must not be empty, which
// CheckNotEmpty demands of authored lists.
template <class Number>
Number EntryOrLast(const List<Number>& table, int index)
{
    return table[std::min(index, table.Count() - 1)];
}

template <class Number>
void CheckNotEmpty(const List<Number>& table, Complaints& complaints)
{
    if (table.empty()) {
        complaints.emplace_back("a progression needs at least one entry");
    }
}

}  // namespace

void ContractDamageProgression::Describe(Type<ContractDamageProgression>& type)
{
    type.Field("contractsDamageProgression", &ContractDamageProgression::contractsDamageProgression);
    type.Rule([](const ContractDamageProgression& asset, Complaints& complaints) {
        CheckNotEmpty(asset.contractsDamageProgression, complaints);
    });
}

float ContractDamageProgression::GetEnemyDamage(int linearPackIndex)
{
    // The flag is set before loading, so a list that was missing or unusable is not tried again.
    // The remote text has to be there before the first question to count.
    if (!std::exchange(difficultyInitted, true)) {
        LoadDifficultyValues();
    }
    return EntryOrLast(contractsDamageProgression, linearPackIndex);
}

void ContractDamageProgression::LoadDifficultyValues()
{
    ReplaceByRemoteNumbers(contractsDamageProgression, RemoteConfigInitter::difficultyValues);
}

void ContractRewardProgression::Describe(Type<ContractRewardProgression>& type)
{
    type.Field("contractsRewardProgression", &ContractRewardProgression::contractsRewardProgression);
    type.Rule([](const ContractRewardProgression& asset, Complaints& complaints) {
        CheckNotEmpty(asset.contractsRewardProgression, complaints);
    });
}

int ContractRewardProgression::GetContractsReward(int linearIndex)
{
    if (!std::exchange(rewardInitted, true)) {
        LoadRewardValues();
    }
    return EntryOrLast(contractsRewardProgression, linearIndex);
}

void ContractRewardProgression::LoadRewardValues()
{
    ReplaceByRemoteNumbers(contractsRewardProgression, RemoteConfigInitter::contractRewardCosts);
}

}  // namespace nightjar
