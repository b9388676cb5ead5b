#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class ParticleSystem;

/// Rides on the hero while his extra life is unspent. At his death it spends it, shows an effect over his body and
/// stands him up again at the point where he started the level.
class ExtraLifePerkBehaviour : public Component {
public:
    /// Arms the revive. It must come after the level's flow has heard of the death, since that asks whether he will
    /// rise before this spends the life.
    void Setup(Ref<ParticleSystem> effectOnDeath, float effectDelay, float wakeUpDelay);
    void OnDeath();

    static void Describe(Type<ExtraLifePerkBehaviour>& type);

private:
    Ref<ParticleSystem> effectOnDeath;
    float effectDelay = 0;  // seconds
    float wakeUpDelay = 0;
    Vec3 startPos;
    Vec3 effectShift{0.5f, 2, 0};  // metres, from the fallen body's hips
};

}  // namespace nightjar
