#pragma once

#include "engine/scene/component.h"
#include "units/model/ihittable.h"
#include "units/model/iunit.h"

namespace nightjar {

class EnemyFSM;
class EnemySkinHost;
class ICheckDamageImmunity;
class Sprite;
class SpriteRenderer;

/// The body of an enemy or a hostage, and the only way in which one loses health. Whatever answers a wound or a death
/// listens to it.
class Damageable : public Component, public IHittable {
public:
    /// One pip of the row over its head.
    struct HealthPoint {
        void Pop();
        void Disappear();

        static void Describe(Type<HealthPoint>& type);

        Ref<SpriteRenderer> bar;
        Ref<Sprite> full;
        Ref<Sprite> empty;
        bool disappeared = false;
        bool damaged = false;
    };

    /// Is raised with the damage and the impulse of a hit.
    using DamageFunc = Event<float, Vec3>;

    /// For each hit that lands and leaves it alive.
    DamageFunc EventDamage;
    /// Once.
    DamageFunc EventDeath;

    float Health() const { return health; }
    float HealthMax() const { return healthMax; }
    bool Died() const { return died; }

    /// `direction` points from the body back at the attacker.
    bool CanBeHit(Vec3 direction) const;
    void Hit(float damage, Vec3 hitDirection, Vec3 impulse) override;
    /// A guaranteed hit lands whatever the immunities say.
    void DoDamage(float damage, Vec3 hitDirection, Vec3 impulse, bool damageGuranteed = false);
    void UpdateHealthBar();

    /// A hostage's body has no owner: these three are none for it, and so is its role.
    Ref<EnemyFSM> GetEnemyFSM() const { return owner; }
    Ref<IUnit> GetUnit() const;
    Ref<EnemySkinHost> GetSkinHost() const;
    UnitRole GetRole() const;

    static void Describe(Type<Damageable>& type);

private:
    void OnStart() override;
    void ClearAlmostKilled() const;
    void CheckAuthoring(Complaints& complaints) const;

    List<HealthPoint> healthPoints;
    float health = 1;
    Ref<EnemyFSM> owner;
    float healthMax = 0;
    bool died = false;
    List<Ref<ICheckDamageImmunity>> immunityCheck;
};

}  // namespace nightjar
