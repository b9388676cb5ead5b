/*
 * Keeps a list of the systems at play, advances each one at every update and drops it once it
 * neither emits nor has live particles.
 */
#include "engine/particles/particles.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"

namespace nightjar {

void Particles::Enlist(ParticleSystem& system)
{
    if (!std::exchange(system.listed, true)) {
        system.random = RandomGenerator(seeds.NextBits());
        playing.emplace_back(system);
    }
}

void Particles::Update()
{
    std::erase_if(playing, [](const Ref<ParticleSystem>& system) {
        if (!system) {
            return true;
        }
        system->Advance((system->unscaled ? Time::RealDelta() : Time::Delta()) * system->simulationSpeed);
        if (system->IsPlaying()) {
            return false;
        }
        // While a system below still plays, this one stays listed, so the question is asked again
        // at the next update.
        if (system->destroyWhenDone && system->IsRunning()) {
            if (std::ranges::any_of(system->GetAllInChildren<ParticleSystem>(), &ParticleSystem::IsPlaying)) {
                return false;
            }
            Destroy(system->GetObject());
        }
        system->listed = false;
        return true;
    });
}

}  // namespace nightjar
