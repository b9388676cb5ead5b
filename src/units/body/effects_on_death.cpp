/*
 * Subscribes to the death event at the start, and at death creates a copy of the template and
 * plays it.
 */
#include "units/body/effects_on_death.h"

#include "engine/particles/particle_system.h"
#include "units/body/damageable.h"

namespace nightjar {

NIGHTJAR_CLASS(EffectsOnDeath);

void EffectsOnDeath::Describe(Type<EffectsOnDeath>& type)
{
    type.Field("damageable", &EffectsOnDeath::damageable).Required();
    type.Field("effectShift", &EffectsOnDeath::effectShift);
    type.Field("deathEffectTemplate", &EffectsOnDeath::deathEffectTemplate).Required();
}

void EffectsOnDeath::OnStart()
{
    damageable->EventDeath.Add(this, &EffectsOnDeath::OnDeath);
}

void EffectsOnDeath::OnDeath()
{
    // The shift runs along the world's axes: a character at (3, 0, 5) with a shift of (0, 1, 0)
    // gets the effect at (3, 1, 5), whichever way it faces.
    Instantiate(deathEffectTemplate, {.position = GetTransform().Position() + effectShift})->Play();
}

}  // namespace nightjar
