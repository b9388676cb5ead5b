#pragma once

#include "player/perks/player_perk.h"

namespace nightjar {

class ParticleSystem;

/// Once in a contract, a death is not the end: the hero gets up again where he came into the level.
class ExtraLifePerk : public PlayerPerk {
public:
    /// A new one brings a new life, also to a contract that has spent its own.
    void Bought() override;

    static void Describe(Type<ExtraLifePerk>& type);

private:
    void OnStart() override;

    Ref<ParticleSystem> effectOnDeath;
    float effectDelay = 0;  // seconds from the death
    float wakeUpDelay = 0;
};

}  // namespace nightjar
