#pragma once

#include "meta/rewards/reward_base.h"

#include <optional>

namespace nightjar {

/// Coins: an amount between two limits, both included, rounded down to a handsome number.
class MoneyReward : public RewardBase {
public:
    static int GetFixedReward(int reward);
    Reward GetReward() override;

    static void Describe(Type<MoneyReward>& type);

private:
    int minValue = 0;
    int maxValue = 500;
};

/// Tokens: an amount between two limits, both included.
class TokenReward : public RewardBase {
public:
    Reward GetReward() override;

    static void Describe(Type<TokenReward>& type);

private:
    int minValue = 0;
    int maxValue = 3;
};

/// Gives from each of its entries in turn, round and round; 0 if it has none.
template <class Self, class Entry>
class RewardsInTurn : public RewardBase {
public:
    /// Reads an envelope's data. Entries that cannot be read are left out; none if the list itself cannot.
    static std::optional<Self> LoadFromJson(std::string_view json);

    Reward GetReward() override;
    std::string GetJSON() const override;
    void ResetChest() { currentReward = 0; }

    static void Describe(Type<RewardsInTurn>& type);

private:
    List<Entry> rewards = List<Entry>(3);  // one for each case
    int currentReward = 0;
};

class MoneyMultipleReward : public RewardsInTurn<MoneyMultipleReward, MoneyReward> {};
class TokenMultiplyReward : public RewardsInTurn<TokenMultiplyReward, TokenReward> {};

}  // namespace nightjar
