#pragma once

#include "engine/content/asset.h"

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
class WeaponModificationSO : public Asset, public IWeaponModification {};

}  // namespace nightjar
