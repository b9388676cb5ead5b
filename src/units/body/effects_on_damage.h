#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace nightjar {

class Damageable;
class ParticleSystem;
class PSWrapper;

/// Plays a burst of particles at each wound and at death, unless it is disabled. The effect placed on the body gives
/// the spot; if it has a `PSWrapper`, a pooled copy plays in its stead.
class EffectsOnDamage : public Component {
public:
    static void Describe(Type<EffectsOnDamage>& type);

private:
    void OnWake() override;
    void OnDamage();
    void OnDeath();
    void PlayPooled(Quat rotation);
    void PlayInPlace();

    Ref<Damageable> damageable;
    Ref<ParticleSystem> damageEffect;
    Ref<Transform> bloodEffectPivot;
    Ref<PSWrapper> poolableDamageEffect;
};

}  // namespace nightjar
