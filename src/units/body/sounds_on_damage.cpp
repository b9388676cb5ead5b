/*
 * Plays one sound when a hit is survived and another at death, by subscribing to both events of a
 * Damageable at the start.
 */
#include "units/body/sounds_on_damage.h"

#include "services/audio/audio_manager.h"
#include "units/body/damageable.h"

namespace nightjar {

NIGHTJAR_CLASS(SoundsOnDamage);

void SoundsOnDamage::Describe(Type<SoundsOnDamage>& type)
{
    type.Field("damageable", &SoundsOnDamage::damageable).Required();
    type.Field("onHit", &SoundsOnDamage::onHit);
    type.Field("onDeath", &SoundsOnDamage::onDeath);
}

void SoundsOnDamage::OnStart()
{
    damageable->EventDamage.Add(this, [this] { Play(onHit); });
    damageable->EventDeath.Add(this, [this] { Play(onDeath); });
}

void SoundsOnDamage::Play(AudioPlace place) const
{
    // The position is read when the event comes, so the sound starts where the body is then.
    AudioManager::PlayAtPosition(place, GetTransform().Position());
}

}  // namespace nightjar
