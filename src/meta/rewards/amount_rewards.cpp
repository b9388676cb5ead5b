/*
 * Draws random amounts of coins or tokens, alone or from a list that is gone through in turn.
 * Coins are rounded after the draw, tokens are not. Lists are written to JSON and read back in two
 * layers, a list of strings that each wrap one entry.
 */
#include "meta/rewards/amount_rewards.h"

#include "engine/content/json.h"
#include "engine/math/random.h"

namespace nightjar {

namespace {

struct Rounding {
    int from;
    int step;
};

// Highest threshold first, because the first match wins: 230 becomes 200, but would become 225 if
// the 50 row came before it.
constexpr std::array kCoinRoundings{Rounding{.from = 200, .step = 100}, Rounding{.from = 50, .step = 25}};

}  // namespace

void MoneyReward::Describe(Type<MoneyReward>& type)
{
    type.Field("minValue", &MoneyReward::minValue);
    type.Field("maxValue", &MoneyReward::maxValue);
}

// 180 becomes 175 and 60 becomes 50, while 49 is below both thresholds and stays as it is.
int MoneyReward::GetFixedReward(int reward)
{
    for (const auto [from, step] : kCoinRoundings) {
        if (reward >= from) {
            return reward - reward % step;
        }
    }
    return reward;
}

RewardBase::Reward MoneyReward::GetReward()
{
    // Range leaves out its upper end, hence the + 1.
    return GetFixedReward(Random::Range(minValue, maxValue + 1));
}

void TokenReward::Describe(Type<TokenReward>& type)
{
    type.Field("minValue", &TokenReward::minValue);
    type.Field("maxValue", &TokenReward::maxValue);
}

RewardBase::Reward TokenReward::GetReward()
{
    return Random::Range(minValue, maxValue + 1);
}

template <class Self, class Entry>
void RewardsInTurn<Self, Entry>::Describe(Type<RewardsInTurn>& type)
{
    type.Field("rewards", &RewardsInTurn::rewards);
}

template <class Self, class Entry>
RewardBase::Reward RewardsInTurn<Self, Entry>::GetReward()
{
    // Three entries are used as 0, 1, 2, 0 and so on. The test for an empty list also keeps the
    // remainder from dividing by zero.
    return rewards.empty() ? 0 : rewards[currentReward++ % rewards.Count()].GetReward();
}

template <class Self, class Entry>
std::string RewardsInTurn<Self, Entry>::GetJSON() const
{
    RewardStackJSON stack;
    std::ranges::transform(rewards, std::back_inserter(stack.rewardJSON), &Entry::GetJSON);
    return Envelope(ToJson(stack));
}

template <class Self, class Entry>
std::optional<Self> RewardsInTurn<Self, Entry>::LoadFromJson(std::string_view json)
{
    RewardStackJSON stack;
    if (!FromJson(json, stack)) {
        return std::nullopt;
    }
    Self loaded;
    // A new list starts with three default entries, which must not mix with those that are read.
    loaded.rewards.clear();
    for (const std::string& text : stack.rewardJSON) {
        RewardJSON envelope;
        Entry entry;
        if (FromJson(text, envelope) && FromJson(envelope.data, entry)) {
            loaded.rewards.push_back(entry);
        }
    }
    return loaded;
}

// The member templates are defined in this file only, so each pair in use has to be instantiated
// here, or other files fail to link.
template class RewardsInTurn<MoneyMultipleReward, MoneyReward>;
template class RewardsInTurn<TokenMultiplyReward, TokenReward>;

NIGHTJAR_CLASS(MoneyReward);
NIGHTJAR_CLASS(TokenReward);
NIGHTJAR_CLASS(MoneyMultipleReward);
NIGHTJAR_CLASS(TokenMultiplyReward);

}  // namespace nightjar
