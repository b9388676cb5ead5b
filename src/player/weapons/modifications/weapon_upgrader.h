#pragma once

#include "engine/base/event.h"
#include "player/weapons/modifications/weapon_modification_so.h"

namespace nightjar {

/// Applies modifications to one weapon, and tells them of its launches and hits in the order they were applied.
class WeaponUpgrader : public Record {
public:
    using HitDelegate = Event<Ref<WeaponGameplayController>, Ref<PlayerProjectile>, Ref<IHittable>>;
    using ProjectileLaunchDelegate = Event<Ref<WeaponGameplayController>, Ref<PlayerProjectile>>;

    HitDelegate EventOnHit;
    ProjectileLaunchDelegate EventOnProjectileLaunch;

    virtual void Init(Ref<WeaponGameplayController> myController) = 0;
    /// On top of all that was applied before.
    virtual void UpgradeWith(const List<Ref<WeaponModificationSO>>& upgrades) = 0;
    /// Cancels the weapon's own modifications if they have not been applied yet.
    virtual void DisableIntrinsicMods() = 0;
    virtual const List<Ref<WeaponModificationSO>>& IntrinsicMods() const = 0;

    void OnHit(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile, Ref<IHittable> target) const
    {
        EventOnHit.Raise(weapon, projectile, target);
    }

    void OnProjectileLaunch(Ref<WeaponGameplayController> weapon, Ref<PlayerProjectile> projectile) const
    {
        EventOnProjectileLaunch.Raise(weapon, projectile);
    }
};

}  // namespace nightjar
