/*
 * Declares a listener that pairs one sound with a survived hit and another with death, each with a
 * default that authoring can replace.
 */
#pragma once

#include "engine/scene/component.h"
#include "services/audio/audio_pack.h"

namespace nightjar {

class Damageable;

/// Gives a body its cries.
class SoundsOnDamage : public Component {
public:
    static void Describe(Type<SoundsOnDamage>& type);

private:
    void OnStart() override;
    void Play(AudioPlace place) const;

    Ref<Damageable> damageable;
    AudioPlace onHit = AudioPlace::Enemy_Hit;
    AudioPlace onDeath = AudioPlace::Enemy_Death;
};

}  // namespace nightjar
