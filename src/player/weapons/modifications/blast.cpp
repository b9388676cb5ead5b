/*
 * Shows a flash, plays the explosion sound and breaks what can break within a radius. Enemies are
 * left to the caller, who deals the damage afterwards.
 */
#include "player/weapons/modifications/blast.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "player/breakables/breakable.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

namespace {

constexpr float kEffectLifetime = 2;  // seconds
constexpr float kBreakImpulse = 10;

}  // namespace

void Blast::ShowAndBreak(Vec3 pos, float radius, Ref<ParticleSystem> effect, float effectScale, LayerMask breakMask)
{
    if (effect) {
        // The flash is put at kHeight whatever the height of pos; the sound and the search for
        // breakables use pos as it comes.
        const Ref<ParticleSystem> flash = Instantiate(effect, {.position = WithY(pos, kHeight)});
        Transform& placed = flash->GetTransform();
        // Multiplies the scale that the copy brought along, so an effectScale of 1 leaves its size
        // alone.
        placed.SetLocalScale(placed.LocalScale() * effectScale);
        flash->Play();
        Destroy(flash->GetObject(), kEffectLifetime);
    }
    AudioManager::PlayAtPosition(AudioPlace::Explosion, pos);

    for (const Ref<Collider>& collider : Physics::CollidersInSphere(pos, radius, breakMask)) {
        const Ref<Breakable> breakable = collider->Get<Breakable>();
        if (breakable && breakable->ShouldBreak(BreakSource::FromExplosion)) {
            breakable->Break(pos, Normalized(breakable->GetTransform().Position() - pos) * kBreakImpulse);
        }
    }
}

}  // namespace nightjar
