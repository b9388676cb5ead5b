#pragma once

#include "engine/content/described.h"

#include <string>
#include <variant>

namespace nightjar {

class HeroSO;
class Sprite;

/// The hero that a reward gives, if any.
struct HeroData {
    Ref<HeroSO> heroSO;
    Ref<Sprite> skinImage;
    bool isFreeSkin = false;
};

/// Several rewards as text, one envelope each.
struct RewardStackJSON {
    static void Describe(Type<RewardStackJSON>& type);

    List<std::string> rewardJSON;
};

/// One part of a boss's reward. It can write itself as JSON, in an envelope that names its class.
class RewardBase : public Record {
public:
    /// An amount of coins or tokens, or a hero. The caller knows which kind it asked.
    using Reward = std::variant<int, HeroData>;

    struct RewardJSON {
        static void Describe(Type<RewardJSON>& type);

        std::string type;
        std::string data;  // the reward's own JSON
    };

    virtual Reward GetReward() = 0;
    virtual std::string GetJSON() const;

protected:
    std::string Envelope(std::string data) const;
};

/// The base of the stacks that put a boss's reward together.
class BossRewardBase : public Record {
protected:
    BossRewardBase() = default;
};

}  // namespace nightjar
