/*
 * Writes a reward in two layers: its own fields become JSON text, and Envelope stores that text as
 * a string beside the class name, so the class is known before the data is parsed.
 */
#include "meta/rewards/reward_base.h"

#include "engine/content/json.h"

namespace nightjar {

void RewardStackJSON::Describe(Type<RewardStackJSON>& type)
{
    type.Field("rewardJSON", &RewardStackJSON::rewardJSON);
}

void RewardBase::RewardJSON::Describe(Type<RewardJSON>& type)
{
    type.Field("type", &RewardJSON::type);
    type.Field("data", &RewardJSON::data);
}

std::string RewardBase::GetJSON() const
{
    return Envelope(ToJson(*this));
}

std::string RewardBase::Envelope(std::string data) const
{
    return ToJson(RewardJSON{.type = GetClass().name, .data = std::move(data)});
}

}  // namespace nightjar
