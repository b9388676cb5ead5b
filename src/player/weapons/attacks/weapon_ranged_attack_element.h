#pragma once

#include "player/weapons/attacks/iweapon_attack_element.h"

namespace nightjar {

/// Shoots, with a ray that strikes at once or with a projectile. A shot that has only a direction first looks for a
/// target near it.
class WeaponRangedAttackElement : public IWeaponAttackElement {
public:
    using ShootType = nightjar::ShootType;

    void Init(float weaponDistance) override;
    void AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target) override;
    void AttackAtDirection(Vec3 initialPosition, Vec3 attackDirection) override;
    bool IsRanged() const override { return true; }
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;
    Ref<PlayerProjectile> LaunchedProjectile() const override
    {
        return shootType == ShootType::Instant ? nullptr : projectileToShoot;
    }

    static void Describe(Type<WeaponRangedAttackElement>& type);

private:
    float AutoAimDistance() const;

    // Instant shots. The first two return where the trace ends, and `Pierce` how long it is.
    Vec3 ShootInstantAtTarget(Vec3 from, Ref<IHittable> target) const;
    Vec3 ShootInstantAtDirection(Vec3 from, Vec3 direction) const;
    void BreakGlass(Vec3 from, Vec3 direction) const;
    float Pierce(Vec3 from, Vec3 direction, Ref<IHittable> avoidTarget) const;
    void HitInstantly(Vec3 from, Ref<IHittable> target) const;

    void RefreshBulletScale();
    Ref<PlayerProjectile> MakeProjectile();
    void LaunchAtTarget(Vec3 from, Ref<IHittable> target);
    void LaunchAtDirection(Vec3 from, Vec3 direction);

    void CheckAuthoring(Complaints& complaints) const;

    ShootType shootType = ShootType::Instant;
    Ref<PlayerProjectile> projectileToShoot;
    float hitImpulse = 0;
    float autoAimMaxAng = 0;    // in space: it includes the dip to the target's feet, 14 degrees at 4 m
    bool piercingShot = false;  // an instant shot goes through walls and enemies

    float maxDistance = 0;
    Ref<PlayerProjectile> bulletScaleProj;  // the template that `bulletScale` was taken from
    Vec3 bulletScale{1};
};

}  // namespace nightjar
