#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class EnemyFSM;
class ParticleSystem;
class RigidBody;

/// Makes a dead enemy twitch for a second, and then removes itself. Add it to the body and call `Init`.
class EnemyRagdollElectrifier : public Component {
public:
    /// A copy of `electrify` crackles on the body meanwhile.
    void Init(Ref<EnemyFSM> target, Ref<ParticleSystem> electrify);

private:
    static constexpr float randomnessForce = 20;
    static constexpr float shakePeriod = 0.2f;  // seconds; a frame as long as this ends the shaking
    static constexpr float shakeTime = 1;       // seconds

    void OnFrame() override;

    Ref<RigidBody> shakeTarget1;
    Ref<RigidBody> shakeTarget2;
    float shakeTimer = 0;
};

}  // namespace nightjar
