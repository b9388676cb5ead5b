#pragma once

#include "engine/base/list.h"
#include "engine/content/asset.h"
#include "player/weapons/weapon_stats.h"

namespace nightjar {

class IHittable;
class PlayerProjectile;
class WeaponGameplayController;

/// Changes a weapon when it is applied, and may then act on each of its launches and hits. Blades report neither.
class IWeaponModification {
public:
    virtual ~IWeaponModification() = default;

    virtual void OnUpgradeApply(Ref<WeaponGameplayController> weapon) = 0;
    virtual void OnProjectileLaunch(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile) = 0;
    /// The projectile is none for an instant hit, and the target is none for a wall.
    virtual void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile,
                       Ref<IHittable> target) = 0;
};

/// A modification as content. One asset serves every weapon that it is applied to.
class WeaponModificationSO : public Asset, public IWeaponModification {
public:
    // For the authoring rules, which check it against the weapon that takes it.

    /// The weapon stats that it sets when it is applied.
    virtual List<WeaponModifyType> WeaponStatsSet() const { return {}; }
    /// The projectile stats that it sets at each launch.
    virtual List<ProjectileModifyType> ProjectileStatsSet() const { return {}; }
    /// Whether it acts on hits, which only ranged and wave weapons report.
    virtual bool ActsOnHits() const { return false; }
    /// Whether it needs the projectile of a hit, which only weapons that launch them have.
    virtual bool NeedsProjectile() const { return false; }
};

}  // namespace nightjar
