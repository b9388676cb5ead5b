#pragma once

#include "player/perks/player_perk.h"

namespace nightjar {

class ParticleSystem;

// Each of these changes one thing as it starts.

/// Coins and contracts pay more.
class AdditionalMoneyPerk : public PlayerPerk {
public:
    std::string GetPerkValue() const override;

    static void Describe(Type<AdditionalMoneyPerk>& type);

private:
    void OnStart() override;

    float moneyIncreaseCoefficient = 1.1f;
};

/// The hero runs faster.
class SpeedUpPerk : public PlayerPerk {
public:
    std::string GetPerkValue() const override;

    static void Describe(Type<SpeedUpPerk>& type);

private:
    void OnStart() override;

    float speedupK = 1.25f;
};

/// The hero's kills and breakages make no noise.
class SilencePerk : public PlayerPerk {
private:
    void OnStart() override;
};

/// The hero has the level's key from the start.
class HackPerk : public PlayerPerk {
private:
    void OnStart() override;
};

/// The dead vanish before any guard can find them.
class HideBodiesPerk : public PlayerPerk {
public:
    static void Describe(Type<HideBodiesPerk>& type);

private:
    void OnStart() override;

    Ref<ParticleSystem> hideBodiesEffect;
};

}  // namespace nightjar
