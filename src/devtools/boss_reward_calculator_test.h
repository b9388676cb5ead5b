#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class BossReward;

/// Writes to the log what the older boss reward would offer, and at what price, for a row of sample purses. Each pass
/// marks its coin item as offered, so the later passes show what is left. It writes to the save: keep it out of the
/// game's scenes.
class BossRewardCalculatorTest : public Component {
public:
    static void Describe(Type<BossRewardCalculatorTest>& type);

private:
    void OnStart() override;

    Ref<BossReward> bossWrapper;
};

}  // namespace nightjar
