#pragma once

#include "engine/base/list.h"
#include "engine/base/ref.h"
#include "engine/base/service.h"
#include "engine/math/random.h"

namespace nightjar {

class ParticleSystem;

/// Advances the particle systems that are playing; the others cost nothing.
class Particles : public Service<Particles> {
public:
    explicit Particles(std::uint64_t seed) : seeds(seed) {}

    void Enlist(ParticleSystem& system);
    void Update();

private:
    /// Apart from the game's random numbers, so that a richer effect does not change how a seeded run plays.
    RandomGenerator seeds;
    List<Ref<ParticleSystem>> playing;
};

}  // namespace nightjar
