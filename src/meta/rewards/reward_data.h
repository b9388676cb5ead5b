#pragma once

#include "engine/base/ref.h"

namespace nightjar {

class HeroPresentationSO;
class Sprite;

enum class RewardType { Skin, Money, Token };

/// One entry of a reward, as the screens show it.
struct UIRewardData {
    RewardType type = RewardType::Skin;
    int value = 0;  // an amount; for a hero, 1 if he is free
    Ref<HeroPresentationSO> heroPresentationSO;
    Ref<Sprite> icon;
};

/// What one roll of a reward came to.
struct RewardManagerData {
    int money = 0;
    int tokens = 0;
    Ref<HeroPresentationSO> heroPresentationSO;
    bool isSkinFree = false;
    int extraTokens = 0;  // what a case holds in place of a hero
};

}  // namespace nightjar
