#pragma once

#include "engine/scene/component.h"
#include "units/model/iunit.h"

namespace nightjar {

class Animator;
class AttackerModule;
class Character;
class HealthBarUI;
class HeroSO;
class OverheadText;
class PlayerSkinHost;
class PSWrapper;
class RigidBody;

/// The hero's health and armour, which carry over from level to level, and his death and revival.
///
/// A hit is first offered to those who may soften it. Any armour then absorbs it whole, and the mercy rules keep a
/// weakened hero going a little longer than he should. While he is dead this component is off and ignores hits.
class PlayerStatsHandler : public Component {
public:
    using EventPreDamageDelegate = Event<HitType, Ref<Component>, float&>;
    using EventDamageDelegate = Event<HitType, Ref<Component>, float>;

    /// A handler may lower the damage.
    EventPreDamageDelegate EventPreDamage;
    /// After a hit that did not kill, with the damage as it was before armour and mercy.
    EventDamageDelegate EventDamage;
    /// One frame after the killing hit.
    Event<> EventDeath;
    Event<> EventRevive;
    /// After a gain of health or armour, and once at the start.
    Event<> EventHealthChange;

    float Health() const { return health; }
    float Armor() const { return armor; }
    float HealthMax() const { return healthMax; }
    float ArmorMax() const { return armorMax; }
    float HealthPercentage() const { return healthMax > 0 ? health / healthMax : 0; }
    bool IsDead() const { return dead; }
    /// Whether his next death will be followed by a revive.
    bool WillRevive() const { return willRevive; }
    void SetWillRevive(bool revives) { willRevive = revives; }

    /// `impulse` is what his ragdoll is thrown with, should the hit kill.
    void GetHit(HitType hitType, Ref<Component> source, float damage, Vec3 impulse);
    /// Without a source, a push or blood.
    void GetHitIndirect(float damage);
    /// Stores nothing; the next hit or `SaveHealthArmor` does.
    void AddHealthArmor(float addhealth, float addarmor);
    void SaveHealthArmor() const;
    /// Stores full health and no armour for the next level. This one's stay as they are.
    void ResetState() const;

    void Death(Vec3 impulse, bool noBlood);
    void Revive();

    void ShowHealthBar();
    void HideBarAndFeedbackOnLevel(bool show);
    void ShowBlood(bool value) { showBlood = value; }

    static void Describe(Type<PlayerStatsHandler>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnHeroChanged(Ref<HeroSO> hero);
    void OnContractStarted();
    void OnGameplayFinished();

    /// Says whether the hit counted and he lived through it.
    bool TakeHit(HitType hitType, Ref<Component> source, float damage, Vec3 impulse);
    void ApplyDamage(float damage, Vec3 impulse);
    float CheatDamage(float damage);
    Routine Die(Vec3 impulse, bool noBlood);
    void SetAlive(bool alive);
    void SetRagdollFree(bool free);
    void RefreshBar();
    void SpillBlood() const;

    float health = 0;
    float armor = 0;
    float healthMax = 0;
    float armorMax = 3;
    float healthBarShowTime = 0;    // seconds after a hit
    float damageIgnoreTime = 0.3f;  // seconds after a hit in which a weakened hero takes no other
    Ref<PSWrapper> bloodEffect;
    Ref<HealthBarUI> healthBar;
    Ref<Animator> animator;
    Ref<OverheadText> overheadText;
    Ref<PlayerSkinHost> skinHost;
    bool willRevive = false;
    bool showBlood = true;

    Ref<RigidBody> rb;
    Ref<Character> character;
    Ref<AttackerModule> attacker;
    bool dead = false;
    float healthBarShowTimer = 1.5f;
    float damageTimer = 0;
    bool playerStarted = false;  // the stick has been shown
    bool levelWon = false;       // nothing can hurt him any more
    bool fellOut = false;        // and left the camera behind
};

}  // namespace nightjar
