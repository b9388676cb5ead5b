#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class Damageable;
class ParticleSystem;

/// Leaves a copy of an effect where its character dies.
class EffectsOnDeath : public Component {
public:
    static void Describe(Type<EffectsOnDeath>& type);

private:
    void OnStart() override;
    void OnDeath();

    Ref<Damageable> damageable;
    Vec3 effectShift;
    Ref<ParticleSystem> deathEffectTemplate;
};

}  // namespace nightjar
