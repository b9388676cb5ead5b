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

}  // namespace nightjar
