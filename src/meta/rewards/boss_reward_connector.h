#pragma once

#include "engine/scene/component.h"
#include "services/config/remote_config_initter.h"

namespace nightjar {

class BossRewardManager;

/// Answers with the reward manager of the mode that the publisher has chosen, or with its first if it has none for
/// that.
class BossRewardConnector : public Component {
public:
    struct BossRewardManagerContainer {
        static void Describe(Type<BossRewardManagerContainer>& type);

        Ref<BossRewardManager> Manager() const { return manager; }

        BossRewardMode type = BossRewardMode::OneCase;
        Ref<BossRewardManager> manager;
    };

    Ref<BossRewardManager> GetManager() const;

    static void Describe(Type<BossRewardConnector>& type);

private:
    List<BossRewardManagerContainer> rewardManagers;
};

}  // namespace nightjar
