/*
 * Takes each hit along one path: `TakeHit` lets subscribers change the damage, `ApplyDamage`
 * spends armour or health and saves both, and `Die` turns the hero into a ragdoll once health runs
 * out. The live values are kept here, while `PlayerInventoryStats` holds the copy that `OnStart`
 * reads, so a change that is not saved does not carry over. `SetAlive` ties the dead flag to the
 * enabled state that `TakeHit` checks, and `Revive` reverses what `Die` switched. `OnFrame`
 * advances the timers of the bar and of the mercy rules, and watches for a fall.
 */
#include "player/health/player_stats_handler.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "levels/camera/camera_controller2.h"
#include "levels/flow/gameplay_flow.h"
#include "levels/flow/level_end_functions.h"
#include "levels/flow/level_start_functions.h"
#include "meta/heroes/hero_manager.h"
#include "meta/items/player_inventory_stats.h"
#include "player/character/attacker_module.h"
#include "player/character/character.h"
#include "player/input/floating_joystick.h"
#include "services/audio/audio_manager.h"
#include "services/effects/ps_pool.h"
#include "ui/overhead/health_bar_ui.h"
#include "ui/overhead/overhead_text.h"
#include "units/skins/player_skin_host.h"

namespace nightjar {

namespace {

constexpr float kLeastDamage = 0.00001f;
constexpr float kMostArmorPerHit = 1;
constexpr float kFallDepth = -30;
constexpr float kDeathToss = 5;  // metres a second, upwards

// Below this health the bar stays up for the rest of the level.
constexpr float kCriticalHealth = 3;
constexpr float kWholeLevel = 10000;  // seconds

// The mercy rules: shares of his full health, and what is left of a hit that would take him below each.
constexpr float kWeakened = 0.4f;
constexpr float kLow = 0.3f;
constexpr float kLowMercy = 0.75f;
constexpr float kVeryLow = 0.15f;
constexpr float kVeryLowMercy = 0.55f;
constexpr float kLethalMercy = 0.5f;

float SelectedHeroHealth()
{
    return HeroManager::Instance()->GetSelectedHero()->GetHealth();
}

}  // namespace

NIGHTJAR_CLASS(PlayerStatsHandler);

void PlayerStatsHandler::Describe(Type<PlayerStatsHandler>& type)
{
    type.Field("health", &PlayerStatsHandler::health);
    type.Field("armor", &PlayerStatsHandler::armor);
    type.Field("healthMax", &PlayerStatsHandler::healthMax);
    type.Field("armorMax", &PlayerStatsHandler::armorMax);
    type.Field("healthBarShowTime", &PlayerStatsHandler::healthBarShowTime);
    type.Field("damageIgnoreTime", &PlayerStatsHandler::damageIgnoreTime);
    type.Field("bloodEffect", &PlayerStatsHandler::bloodEffect).Required();
    type.Field("healthBar", &PlayerStatsHandler::healthBar).Required();
    type.Field("animator", &PlayerStatsHandler::animator).Required();
    type.Field("overheadText", &PlayerStatsHandler::overheadText).Required();
    type.Field("skinHost", &PlayerStatsHandler::skinHost).Required();
    type.Field("willRevive", &PlayerStatsHandler::willRevive);
    type.Field("showBlood", &PlayerStatsHandler::showBlood);
    type.Field("dead", &PlayerStatsHandler::dead);
}

void PlayerStatsHandler::OnWake()
{
    rb = Get<RigidBody>();
    character = Get<Character>();
    attacker = Get<AttackerModule>();
    // The bones are reached through the skin host, so they are put to rest again whenever the skin
    // changes, as well as once at the start.
    skinHost->EventSkinChanged.Add(this, [this] { SetRagdollFree(false); });
    SetRagdollFree(false);
}

void PlayerStatsHandler::OnStart()
{
    healthMax = SelectedHeroHealth();
    const PlayerInventoryStats::Vitals stored = PlayerInventoryStats::GetHealth(healthMax, 0);
    // None is left if the game was closed between a death and its revive.
    health = stored.health > 0 ? stored.health : healthMax;
    armor = stored.armor;
    RefreshBar();
    HeroManager::Instance()->EventHeroChanged.Add(
        this, [this](Ref<HeroSO> hero, Ref<HeroSO> /*before*/) { OnHeroChanged(hero); });
    EventHealthChange.Raise();

    const Ref<LevelStartFunctions> levelStart = LevelStartFunctions::Instance();
    levelStart->EventContractGameplayStarted.Add(this, &PlayerStatsHandler::OnContractStarted);
    LevelEndFunctions::Instance()->EventGameplayFinished.Add(this, &PlayerStatsHandler::OnGameplayFinished);
    FloatingJoystick::Instance()->AddAppearListener(this, [this] { playerStarted = true; });
    if (levelStart->IsContractStartLevel()) {
        healthBar->FadeHealth();
    } else {
        healthBar->AppearHealth();
    }
}

void PlayerStatsHandler::OnFrame()
{
    if (GetTransform().Position().y < kFallDepth) {
        Death(kBack, true);
        fellOut = true;
        CameraController2::Instance()->SetEnabled(false);
    }
    if (playerStarted && LevelStartFunctions::Instance()->GameplayStarted()) {
        // The bar's countdown waits until the stick has appeared and the gameplay has started, so
        // the bar does not fade while the player is still looking at the start of a level.
        healthBarShowTimer -= Time::Delta();
        if (healthBarShowTimer < 0) {
            healthBar->FadeHealth();
        }
    }
    damageTimer += Time::Delta();
}

void PlayerStatsHandler::OnHeroChanged(Ref<HeroSO> hero)
{
    // `HealthPercentage` divides by the old maximum, so this line must run before `healthMax`
    // changes. A hero with 6 of 10 who becomes one with 20 gets 0.6 * 20 = 12.
    health = HealthPercentage() * hero->GetHealth();
    healthMax = hero->GetHealth();
    RefreshBar();
}

void PlayerStatsHandler::OnContractStarted()
{
    // Only the maximum and the stored copy change here: the store gets full health and keeps the
    // armour it already had, while `health` stays as it is.
    healthMax = SelectedHeroHealth();
    PlayerInventoryStats::SaveHealth(healthMax, PlayerInventoryStats::GetHealth(healthMax, 0).armor);
}

void PlayerStatsHandler::OnGameplayFinished()
{
    levelWon = true;
    healthBar->FadeHealth();
}

void PlayerStatsHandler::GetHit(HitType hitType, Ref<Component> source, float damage, Vec3 impulse)
{
    if (TakeHit(hitType, source, damage, impulse)) {
        SpillBlood();
    }
}

void PlayerStatsHandler::GetHitIndirect(float damage)
{
    TakeHit(HitType::Indirect, nullptr, damage, Vec3());
}

bool PlayerStatsHandler::TakeHit(HitType hitType, Ref<Component> source, float damage, Vec3 impulse)
{
    if (!IsEnabled() || levelWon) {
        return false;
    }
    // Handlers get `damage` by reference. One that brings it below `kLeastDamage` cancels the hit:
    // no armour is spent, nothing is saved and `EventDamage` is not raised.
    EventPreDamage.Raise(hitType, source, damage);
    if (damage < kLeastDamage) {
        return false;
    }
    ApplyDamage(damage, impulse);
    if (dead) {
        return false;
    }
    EventDamage.Raise(hitType, source, damage);
    return true;
}

void PlayerStatsHandler::ApplyDamage(float damage, Vec3 impulse)
{
    // Armour of any size takes the whole hit and loses at most `kMostArmorPerHit`. With armour 3,
    // a hit of 8 leaves armour 2 and health untouched; with armour 0.5, the same hit leaves armour
    // 0 and health still untouched.
    if (armor > 0) {
        armor = std::max(armor - std::min(damage, kMostArmorPerHit), 0.0f);
        damage = 0;
    }
    health -= CheatDamage(damage);
    // Saved before the check for death, so a killing hit passes zero or less to the store.
    // `OnStart` reads such a value as no health left and starts him with a full bar.
    SaveHealthArmor();
    ShowHealthBar();
    if (health <= 0) {
        Death(impulse, false);
    }
    AudioManager::PlayAtPosition(AudioPlace::Player_Hit, GetTransform().Position());
}

// Works out what a hit really costs, from the health before it. The steps build on each other: the
// ignore window first, then one share for low health, then the rescue from a lethal hit.
float PlayerStatsHandler::CheatDamage(float damage)
{
    // The window applies only to a hero who is already weakened. The hit that first takes him
    // below the threshold does not restart the timer; the next one that gets through does.
    if (health < kWeakened * healthMax) {
        if (damageTimer <= damageIgnoreTime) {
            DLog::Log("Ignored");
            return 0;
        }
        damageTimer = 0;
    }

    // The lower threshold is tested first, because a hit that passes it passes the other too, and
    // only one share may apply. With 3.5 of 10 health, a hit of 2.2 would leave 1.3, below 1.5, so
    // it costs 2.2 * 0.55 = 1.21 and leaves 2.29.
    if (health - damage < kVeryLow * healthMax) {
        damage *= kVeryLowMercy;
    } else if (health - damage < kLow * healthMax) {
        damage *= kLowMercy;
    }

    // Compares the damage that is left after the shares above. With 2 of 10 health, a hit of 10 is
    // first cut to 5.5, then halved to 2.75 and again to 1.375, so he lives with 0.625. A hit of
    // 20 ends at 2.75 and still kills, yet the mark is spent either way. Damage equal to his
    // health does not count as above it, and kills without using the mark.
    if (damage > health && !PlayerInventoryStats::GetCheatDeathMark()) {
        damage *= kLethalMercy;
        if (damage > health) {
            damage *= kLethalMercy;
        }
        PlayerInventoryStats::SaveCheatDeathMark(true);
    }
    return damage;
}

void PlayerStatsHandler::AddHealthArmor(float addhealth, float addarmor)
{
    health = std::min(health + addhealth, healthMax);
    armor = std::min(armor + addarmor, armorMax);
    RefreshBar();
    EventHealthChange.Raise();
}

void PlayerStatsHandler::SaveHealthArmor() const
{
    PlayerInventoryStats::SaveHealth(health, armor);
}

void PlayerStatsHandler::ResetState() const
{
    PlayerInventoryStats::SaveHealth(healthMax, 0);
}

void PlayerStatsHandler::Death(Vec3 impulse, bool noBlood)
{
    // `Die` sets the flag through `SetAlive`, so further calls do nothing until a revive clears
    // it.
    if (!dead) {
        StartRoutine(Die(impulse, noBlood));
    }
}

Routine PlayerStatsHandler::Die(Vec3 impulse, bool noBlood)
{
    SetAlive(false);
    skinHost->RootBone()->GetObject().SetActive(true);
    SetRagdollFree(true);
    skinHost->RootBone()->SetVelocity({});
    co_await NextFrame();

    animator->SetEnabled(false);
    const Vec3 toss = impulse + kUp * kDeathToss;
    skinHost->HitBone()->SetVelocity(toss);
    // His own velocity is added so that the body keeps the motion he had. It has to be read before
    // the next line makes `rb` kinematic and takes it out of the simulation.
    skinHost->RootBone()->SetVelocity(toss + rb->Velocity());
    rb->SetKinematic(true);
    Time::SetScale(GameplayFlow::timeScaleSlowMo);
    EventDeath.Raise();

    RefreshBar();
    healthBar->FadeHealth();
    if (!noBlood) {
        SpillBlood();
    }
    AudioManager::PlayAtPosition(AudioPlace::Player_Death, GetTransform().Position());
}

void PlayerStatsHandler::Revive()
{
    SetAlive(true);
    skinHost->RootBone()->SetVelocity({});
    SetRagdollFree(false);
    animator->SetEnabled(true);
    rb->SetKinematic(false);
    rb->SetVelocity({});
    // The camera is switched on again only if a fall switched it off, and the flag is cleared so
    // that a later revive leaves the camera alone.
    if (std::exchange(fellOut, false)) {
        CameraController2::Instance()->SetEnabled(true);
    }
    EventRevive.Raise();

    // A killing hit can leave health below zero, and the refill is an addition. From -4 of 10 it
    // would reach only 6; raised to 0 first, it reaches the full 10. Armour stays as it was.
    health = std::max(health, 0.0f);
    AddHealthArmor(healthMax, 0);
    SaveHealthArmor();
    ShowHealthBar();
    Time::SetScale(GameplayFlow::timeScaleDefault);
}

void PlayerStatsHandler::SetAlive(bool alive)
{
    dead = !alive;
    SetEnabled(alive);
    character->SetEnabled(alive);
    attacker->SetEnabled(alive);
}

void PlayerStatsHandler::SetRagdollFree(bool free)
{
    // Each bone is either simulated, with gravity and colliders, or kinematic with its colliders
    // off. Velocities are cleared both ways, so a caller that wants a toss sets it afterwards, as
    // `Die` does.
    for (const Ref<RigidBody>& bone : skinHost->RagdollBones()) {
        bone->SetKinematic(!free);
        bone->SetGravity(free);
        bone->SetVelocity({});
        for (const Ref<Collider>& collider : bone->GetAll<Collider>()) {
            collider->SetEnabled(free);
        }
    }
}

void PlayerStatsHandler::ShowHealthBar()
{
    healthBar->AppearHealth();
    // Comes before the timer is set, because at critical health it raises `healthBarShowTime`,
    // which the next line copies.
    RefreshBar();
    healthBarShowTimer = healthBarShowTime;
}

void PlayerStatsHandler::HideBarAndFeedbackOnLevel(bool show)
{
    healthBar->HideForever(!show);
    overheadText->HideForever(!show);
}

void PlayerStatsHandler::RefreshBar()
{
    healthBar->UpdateHealth(HealthPercentage(), armor / armorMax);
    // The show time is overwritten along with the running timer; otherwise the next
    // `ShowHealthBar` would bring back the short one. Healing does not restore it.
    if (health < kCriticalHealth) {
        healthBarShowTime = kWholeLevel;
        healthBarShowTimer = kWholeLevel;
    }
}

void PlayerStatsHandler::SpillBlood() const
{
    if (showBlood) {
        const Transform& wound = bloodEffect->GetTransform();
        PSPool::Instance()->Play(bloodEffect->Marker(), wound.Position(), wound.Rotation());
    }
}

}  // namespace nightjar
