#pragma once

#include "engine/routines/routine.h"
#include "player/weapons/attacks/iweapon_attack_element.h"

namespace nightjar {

class EnemyFSM;

/// A blade that strikes its target and sends a shock wave on ahead of the hero: a front that widens into a cone and
/// grows to its full reach over `splashSpreadTime`, dealing a point of damage to each enemy whom it passes. Every
/// strike is reported as a hit, so that on-hit modifications act on it.
///
/// The wave keeps the pace of its first frame. It strikes an enemy in every frame in which the front covers him, and
/// so can strike the target a second time; a dead body takes no more.
class WeaponWaveAttackElement : public IWeaponAttackElement {
public:
    void AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target) override;
    /// Only shows a swing.
    void AttackAtDirection(Vec3 initialPosition, Vec3 attackDirection) override;
    bool IsRanged() const override { return false; }
    /// Takes its opening, its reach, and whether it deals damage at all.
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;
    bool ReportsHits() const override { return true; }

    static void Describe(Type<WeaponWaveAttackElement>& type);

private:
    /// What a wave needs once the weapon may be gone.
    struct Front {
        float hitImpulse = 0;
        float splashConeAng = 0;
        float splashDistance = 0;
        float splashSpreadTime = 0;
        bool throughWalls = false;
    };

    static Routine Spread(Front front, Vec3 start, Vec3 direction);
    static void Hit(const EnemyFSM& enemy, Vec3 toEnemyVec, float hitImpulse);

    float hitImpulse = 0;
    float splashConeAng = 0;     // degrees: the whole opening
    float splashDistance = 0;    // metres
    float splashSpreadTime = 0;  // seconds for the front to get there
    bool throughWalls = false;
    bool waveDamageIgnore = false;
};

}  // namespace nightjar
