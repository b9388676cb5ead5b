/*
 * Keeps a body's health, decides whether a hit lands, and reports the result through events and a
 * row of pips. A hit passes the immunity checks, is taken off the health and raises either
 * EventDamage or EventDeath; the pips are redrawn last. Once the died flag is set, later hits
 * return at once. OnStart records the full health, the owner and the immunity components that the
 * other methods read.
 */
#include "units/body/damageable.h"

#include "engine/prefs/preferences.h"
#include "engine/render/sprite_renderer.h"
#include "levels/progression/level_manager.h"
#include "levels/tutorial/guid_fight_screen.h"
#include "ui/shell/ui_connector.h"
#include "units/body/icheck_damage_immunity.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar {

namespace {

constexpr float kPipFadeTime = 0.3f;
constexpr std::string_view kFirstEnemyDiedKey = "firstEnemyDied";

/// The guide itself notes that it has been shown.
void GuideFirstKill()
{
    const Ref<LevelManager> levels = LevelManager::Instance();
    // Zero and below count as the first pack and the first level. Without a level manager the
    // guide stays away and the preference is not read.
    const bool inFirstLevel = levels && levels->CurrentPackNumber() <= 0 && levels->CurrentLevelNumber() <= 0;
    if (inFirstLevel && Preferences::GetInt(kFirstEnemyDiedKey) == 0) {
        UIConnector::GetGuidFight()->PlayGuid();
    }
}

}  // namespace

NIGHTJAR_CLASS(Damageable);

void Damageable::HealthPoint::Describe(Type<HealthPoint>& type)
{
    type.Field("bar", &HealthPoint::bar).Required();
    type.Field("full", &HealthPoint::full).Required();
    type.Field("empty", &HealthPoint::empty).Required();
}

void Damageable::HealthPoint::Pop()
{
    // The exchange returns the old flag, so the sprite changes on the first call alone.
    // UpdateHealthBar relies on this, as it pops the same pips again at each hit.
    if (!std::exchange(damaged, true)) {
        bar->SetSprite(empty);
    }
}

void Damageable::HealthPoint::Disappear()
{
    if (!std::exchange(disappeared, true)) {
        bar->TweenAlpha(0, kPipFadeTime);
    }
}

void Damageable::Describe(Type<Damageable>& type)
{
    type.Field("healthPoints", &Damageable::healthPoints);
    type.Field("health", &Damageable::health);
    type.Field("died", &Damageable::died);
    type.Rule(&Damageable::CheckAuthoring);
}

void Damageable::CheckAuthoring(Complaints& complaints) const
{
    if (health <= 0) {
        complaints.push_back("a body must start with some health");
    }
    // A body without pips may have any positive health. With three pips only a health of 3 passes;
    // 2.5 fits no number of pips.
    if (!healthPoints.empty() && health != static_cast<float>(healthPoints.Count())) {
        complaints.push_back(fmt::format("a health of {} needs one pip a point, not {}", health, healthPoints.Count()));
    }
}

void Damageable::OnStart()
{
    owner = Get<EnemyFSM>();
    healthMax = health;
    immunityCheck = GetAll<ICheckDamageImmunity>();
    for (HealthPoint& pip : healthPoints) {
        pip.bar->SetSprite(pip.damaged ? pip.empty : pip.full);
    }
}

bool Damageable::CanBeHit(Vec3 direction) const
{
    // One refusal is enough to stop a hit, and an empty list refuses nothing.
    return std::ranges::all_of(immunityCheck, [direction](const auto& check) { return check->CanBeHit(direction); });
}

void Damageable::Hit(float damage, Vec3 hitDirection, Vec3 impulse)
{
    DoDamage(damage, hitDirection, impulse, false);
}

void Damageable::DoDamage(float damage, Vec3 hitDirection, Vec3 impulse, bool damageGuranteed)
{
    if (died) {
        return;
    }
    if (!damageGuranteed && !CanBeHit(hitDirection)) {
        ClearAlmostKilled();
        return;
    }

    health -= damage;
    if (health > 0) {
        EventDamage.Raise(damage, impulse);
        ClearAlmostKilled();
    } else {
        // Set before the event, so that listeners already see Died() as true, and a hit dealt from
        // inside a listener returns at the top instead of raising a second death.
        died = true;
        EventDeath.Raise(damage, impulse);
        GuideFirstKill();
    }
    UpdateHealthBar();
}

void Damageable::ClearAlmostKilled() const
{
    if (owner) {
        EnemyCollection::Instance()->DeleteFromAlmostKilled(owner);
    }
}

void Damageable::UpdateHealthBar()
{
    if (healthPoints.empty()) {
        return;
    }
    if (!died) {
        // The truncated health is the index of the first lost pip. With four pips and 2.5 health
        // left, pips 2 and 3 pop; with 0.5 left, pip 0 pops too although the body still lives.
        for (int index = TruncateToInt(health); healthPoints.HasIndex(index); ++index) {
            healthPoints[index].Pop();
        }
        return;
    }
    // At death the health may be below zero and no longer serves as an index, so the first pip is
    // emptied and the whole row fades together.
    healthPoints.front().Pop();
    for (HealthPoint& pip : healthPoints) {
        pip.Disappear();
    }
}

Ref<IUnit> Damageable::GetUnit() const
{
    return owner;
}

Ref<EnemySkinHost> Damageable::GetSkinHost() const
{
    return owner ? owner->GetSkinHost() : nullptr;
}

UnitRole Damageable::GetRole() const
{
    return owner ? owner->Role() : UnitRole::None;
}

}  // namespace nightjar
