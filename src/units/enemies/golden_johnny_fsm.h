#pragma once

#include "units/enemies/enemy_fsm.h"

namespace nightjar {

class StepsTrail;

/// The golden runner of a gem rush: three seconds after he appears, whether play has begun or not, he runs for his
/// goal and leaves footprints until he gets there. He hears nothing, but the alarm stops him for good if he carries a
/// hearing module, since he acts only on his movement.
class GoldenJohnnyFSM : public EnemyFSM {
public:
    static void Describe(Type<GoldenJohnnyFSM>& type);

protected:
    void OnWake() override;
    void OnFrame() override;
    void Cycle(float delta) override;

private:
    static constexpr float startDelay = 3.0f;  // seconds

    float waitTimer = 0;
    Ref<StepsTrail> trail;
};

}  // namespace nightjar
