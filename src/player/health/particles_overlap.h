#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace nightjar {

class ParticleSystem;

/// Tells when the live particles of a system touch the hero, which is how a spray hurts.
class ParticlesOverlap : public Component {
public:
    /// Once for each touching particle in every physics step, so a subscriber limits its own rate.
    Event<> EventHit;

    static void Describe(Type<ParticlesOverlap>& type);

private:
    void OnPhysicsStep() override;

    Ref<ParticleSystem> particleSystem;
    int particlesPoolSize = 30;  // how many particles are looked at
    float radius = 0.3f;         // metres round each
    LayerMask layerMask;         // not consulted: only the hero counts, whatever his layer
};

}  // namespace nightjar
