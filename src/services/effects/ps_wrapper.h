#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace nightjar {

class ParticleSystem;

/// Makes a particle effect fit for the `PSPool`: gives it its key there, and knows how long it lasts.
class PSWrapper : public Component {
public:
    /// An effect has finished and is back under its old parent.
    static inline Event<Ref<PSWrapper>> EventReleased;

    const std::string& Marker() const { return marker; }
    Ref<ParticleSystem> GetParticleSystem() const { return particleSystem; }

    /// The place is relative to its parent.
    void Play(Vec3 position, Quat rotation);
    /// Plays under `parent`, if one is given, and raises `EventReleased` when it is over.
    void PlayThenRelease(Vec3 position, Quat rotation, Ref<Transform> parent);

    static void Describe(Type<PSWrapper>& type);

private:
    void OnWake() override;
    Routine Release(Ref<Transform> home);

    std::string marker;
    Ref<ParticleSystem> particleSystem;
    float waiter = 0;  // scaled seconds from its start until its last particle is gone
};

}  // namespace nightjar
