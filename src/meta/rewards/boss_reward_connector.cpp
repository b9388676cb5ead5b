/*
 * Picks the boss reward manager for the mode set in the remote config and loads the remote
 * settings into it before handing it out.
 */
#include "meta/rewards/boss_reward_connector.h"

#include "engine/content/type.h"
#include "meta/rewards/boss_reward_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(BossRewardConnector);

void BossRewardConnector::BossRewardManagerContainer::Describe(Type<BossRewardManagerContainer>& type)
{
    type.Field("type", &BossRewardManagerContainer::type);
    type.Field("manager", &BossRewardManagerContainer::manager);
}

void BossRewardConnector::Describe(Type<BossRewardConnector>& type)
{
    type.Field("rewardManagers", &BossRewardConnector::rewardManagers);
}

Ref<BossRewardManager> BossRewardConnector::GetManager() const
{
    if (rewardManagers.empty()) {
        throw Fault("Set up the boss reward managers in the connector's template");
    }
    // The first entry is only the fallback. A matching entry replaces it even when its own manager
    // is unset, which then ends in the fault below. Of two entries with the same mode, the earlier
    // wins.
    Ref<BossRewardManager> chosen = rewardManagers.front().manager;
    const auto mode =
        std::ranges::find(rewardManagers, RemoteConfigInitter::bossesRewardMode, &BossRewardManagerContainer::type);
    if (mode != rewardManagers.end()) {
        chosen = mode->manager;
    }
    if (!chosen) {
        throw Fault("Set the boss reward manager in the connector's list");
    }
    chosen->LoadFromJson(RemoteConfigInitter::BossRewardConfigJson);
    return chosen;
}

}  // namespace nightjar
