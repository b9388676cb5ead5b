/*
 * Queries a small sphere around each live particle, up to the pool size, in every physics step,
 * and raises the hit event when one of the colliders found belongs to the hero.
 */
#include "player/health/particles_overlap.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"

namespace nightjar {

NIGHTJAR_CLASS(ParticlesOverlap);

void ParticlesOverlap::Describe(Type<ParticlesOverlap>& type)
{
    type.Field("particleSystem", &ParticlesOverlap::particleSystem).Required();
    type.Field("particlesPoolSize", &ParticlesOverlap::particlesPoolSize);
    type.Field("radius", &ParticlesOverlap::radius);
    type.Field("layerMask", &ParticlesOverlap::layerMask);
}

void ParticlesOverlap::OnPhysicsStep()
{
    // A handler may clear the particles, so they are counted anew each time round.
    for (int i = 0; i < std::min(particlesPoolSize, particleSystem->ParticleCount()); ++i) {
        const Object& hero = GameConnector::Player()->GetObject();
        const auto isHeros = [&](const Ref<Collider>& collider) { return &collider->GetObject() == &hero; };
        const Vec3 position = particleSystem->ParticlePosition(i);
        // The query covers the layer that the hero is on at that moment. Others may share it, so
        // `isHeros` still compares object addresses. `any_of` stops at the first match, so several
        // colliders on him count once per particle.
        if (std::ranges::any_of(Physics::CollidersInSphere(position, radius, LayerMask::Of(hero.Layer())), isHeros)) {
            EventHit.Raise();
        }
    }
}

}  // namespace nightjar
