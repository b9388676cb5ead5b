#pragma once

#include "player/perks/player_perk.h"

namespace nightjar {

class ParticleSystem;
class PlayerStatsHandler;

/// Some health or armour at the start of every level.
class ExtraHealPerLevelPerk : public PlayerPerk {
public:
    /// Otherwise it gives armour.
    bool HealsHealth() const { return healthAmount > 0; }
    std::string GetPerkValue() const override;

    static void Describe(Type<ExtraHealPerLevelPerk>& type);

private:
    void OnStart() override;

    float healthAmount = 1;
    float armorAmount = 0;
};

/// Armour, once, as it is bought.
class FullArmorPerk : public PlayerPerk {
public:
    void Bought() override;

    static void Describe(Type<FullArmorPerk>& type);

private:
    float armorAmount = 3;
};

/// While the hero's health is low it grows back, a little at a time, until it is just above the threshold.
class HealthRegenPerk : public PlayerPerk {
public:
    std::string GetPerkValue() const override;

    static void Describe(Type<HealthRegenPerk>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float regenHPPercentagePerTick = 0;  // both are shares of full health, from 0 to 1
    float regenAtHPPercentage = 0;
    float tickTime = 0;  // seconds
    Ref<ParticleSystem> onHealEffect;
    float tickTimer = 0;
    Ref<PlayerStatsHandler> stats;
};

/// A kill may heal the hero. The dice are thrown as his attack begins, so that his health bar is up in time.
class VampirismPerk : public PlayerPerk {
public:
    static void Describe(Type<VampirismPerk>& type);

private:
    void OnStart() override;
    void OnPreHit();
    void OnKill();

    float healthRegenPerKill = 0;
    float healthRegenChance = 0;
    Ref<ParticleSystem> onHealEffect;
    float chanceNumber = 0;  // the latest throw; negative once it has healed
    Ref<PlayerStatsHandler> stats;
};

}  // namespace nightjar
