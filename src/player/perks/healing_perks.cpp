/*
 * Holds four perks that give health or armour through PlayerStatsHandler::AddHealthArmor(). Two
 * simply add a fixed amount, one at the start and one shortly after it is bought. The regeneration
 * works by a timer on each frame, and the vampirism by events of the enemies; these two share
 * Heal(), which also shows an effect on the hero.
 */
#include "player/perks/healing_perks.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/flow/level_start_functions.h"
#include "meta/items/hero_effects.h"
#include "units/model/enemy_collection.h"

namespace nightjar {

NIGHTJAR_CLASS(ExtraHealPerLevelPerk);
NIGHTJAR_CLASS(FullArmorPerk);
NIGHTJAR_CLASS(HealthRegenPerk);
NIGHTJAR_CLASS(VampirismPerk);

namespace {

constexpr float kShownHealthPerUnit = 10;
constexpr float kArmorDelay = 0.1f;  // seconds
constexpr float kHealEffectHeight = 1.8f;
constexpr float kHealEffectSeconds = 2;
constexpr float kPastThreshold = 0.1f;  // health
constexpr float kNearlyFull = 0.99f;

void Heal(PlayerStatsHandler& stats, float amount, Ref<ParticleSystem> effect)
{
    stats.AddHealthArmor(amount, 0);
    const Ref<ParticleSystem> shown = PutOnHero(effect, kHealEffectHeight);
    shown->Play();
    Destroy(shown->GetObject(), kHealEffectSeconds);
}

}  // namespace

void ExtraHealPerLevelPerk::Describe(Type<ExtraHealPerLevelPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("healthAmount", &ExtraHealPerLevelPerk::healthAmount);
    type.Field("armorAmount", &ExtraHealPerLevelPerk::armorAmount);
}

std::string ExtraHealPerLevelPerk::GetPerkValue() const
{
    // Health goes first, and armour is shown only if there is no health to give. An amount of 1
    // reads as 10; no health and 2 of armour reads as 20.
    return std::to_string(RoundToInt((healthAmount > 0 ? healthAmount : armorAmount) * kShownHealthPerUnit));
}

void ExtraHealPerLevelPerk::OnStart()
{
    GameConnector::PlayerStats()->AddHealthArmor(healthAmount, armorAmount);
}

void FullArmorPerk::Describe(Type<FullArmorPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("armorAmount", &FullArmorPerk::armorAmount);
}

void FullArmorPerk::Bought()
{
    // The amount is copied into the callback, so the timer does not need this perk to be there
    // when it fires.
    SingletonTimer::AddTimer(kArmorDelay,
                             [armor = armorAmount] { GameConnector::PlayerStats()->AddHealthArmor(0, armor); });
}

void HealthRegenPerk::Describe(Type<HealthRegenPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("regenHPPercentagePerTick", &HealthRegenPerk::regenHPPercentagePerTick).Required();
    type.Field("regenAtHPPercentage", &HealthRegenPerk::regenAtHPPercentage).Required();
    type.Field("tickTime", &HealthRegenPerk::tickTime).Required();
    type.Field("onHealEffect", &HealthRegenPerk::onHealEffect).Required();
}

std::string HealthRegenPerk::GetPerkValue() const
{
    return std::to_string(RoundToInt(regenHPPercentagePerTick * 100));
}

void HealthRegenPerk::OnStart()
{
    stats = GameConnector::PlayerStats();
}

void HealthRegenPerk::OnFrame()
{
    // Only the wait for the next tick holds until play starts; a hero who comes in hurt shows his bar at once.
    if (LevelStartFunctions::Instance()->GameplayStarted()) {
        tickTimer += Time::Delta();
    }
    // This is the distance to the threshold, not to full health. With a maximum of 10, a threshold
    // of 0.5 and 3 health left, 2 are missing.
    const float missing = regenAtHPPercentage * stats->HealthMax() - stats->Health();
    // A fallen hero is not healed: he rises through his extra life, or not at all.
    if (missing < 0 || stats->IsDead()) {
        tickTimer = 0;
        return;
    }
    stats->ShowHealthBar();
    if (tickTimer > tickTime) {
        tickTimer = 0;
        const float tick = regenHPPercentagePerTick * stats->HealthMax();
        // The last tick is cut short but goes a little past the threshold. With 0.5 missing and a
        // tick of 1 it heals 0.6, so `missing` turns negative and the healing ends. Stopping
        // exactly on the threshold would leave `missing` at 0, which still counts as hurt and
        // keeps the bar up.
        Heal(*stats, tick > missing ? missing + kPastThreshold : tick, onHealEffect);
    }
}

void VampirismPerk::Describe(Type<VampirismPerk>& type)
{
    type.Extends<PlayerItem>();
    type.Field("healthRegenPerKill", &VampirismPerk::healthRegenPerKill).Required();
    type.Field("healthRegenChance", &VampirismPerk::healthRegenChance).Required();
    type.Field("onHealEffect", &VampirismPerk::onHealEffect).Required();
}

void VampirismPerk::OnStart()
{
    stats = GameConnector::PlayerStats();
    EnemyCollection& enemies = *EnemyCollection::Instance();
    enemies.EventEnemyKill.Add(this, &VampirismPerk::OnKill);
    enemies.EventPreHit.Add(this, &VampirismPerk::OnPreHit);
}

void VampirismPerk::OnPreHit()
{
    // The throw is kept for OnKill(), so the bar shown here and the healing there rest on the same
    // number. The bar stays away if the hero is at 99% or more.
    chanceNumber = Random::Value();
    if (chanceNumber < healthRegenChance && stats->HealthPercentage() < kNearlyFull) {
        stats->ShowHealthBar();
    }
}

void VampirismPerk::OnKill()
{
    // A throw heals once. With a chance of 0.3 and a throw of 0.2, the first kill heals and sets
    // -1; a second kill in the same attack throws anew, say 0.6, and gets nothing. A failed throw
    // is kept and fails for further kills too, until the next attack.
    if (chanceNumber < 0) {
        chanceNumber = Random::Value();
    }
    if (chanceNumber < healthRegenChance) {
        Heal(*stats, healthRegenPerKill, onHealEffect);
        chanceNumber = -1;
    }
}

}  // namespace nightjar
