#pragma once

#include "engine/content/described.h"
#include "units/model/ihittable.h"

namespace nightjar {

class AimSolver;
class EnemyFSM;
class WeaponSkinX;

/// Says where a shot starts.
class IShootPositionGiver {
public:
    /// Every shot starts this high, whatever the hero's pose.
    static constexpr float projectileGlobalY = 1;

    virtual ~IShootPositionGiver() = default;
    virtual Vec3 GetShootStartPosition(Vec3 weaponPosition, Vec3 dir) const = 0;
};

/// Shows on a weapon's skin what its controller does. As it knows the skin, it also says where shots start.
class IWeaponSkinToGameplayAdapter : public Record, public IShootPositionGiver {
public:
    virtual void Init(Ref<WeaponSkinX> skin, Ref<AimSolver> aimer) = 0;
    virtual void StartAiming(Ref<EnemyFSM> enemy) = 0;
    virtual void StopAiming() = 0;
    virtual void SetAsEmpty() = 0;
    virtual void VisualizeReload(float maxTimeToReload) = 0;
    /// After every frame, also before `Init`.
    virtual void LateUpdate(float delta) = 0;
    virtual void VisualizeShootToDir(Vec3 direction) = 0;
    virtual void VisualizeShootToTar(Ref<IHittable> target) = 0;
    /// The target may be none.
    virtual void VisualizeShootInstant(Ref<IHittable> target, Vec3 positionStart, Vec3 positionEnd) = 0;

    /// For an authoring rule: complains unless it can work with this skin, and with this many seconds from the start
    /// of the aim to the strike.
    virtual void CheckWeapon(Ref<WeaponSkinX> /*skin*/, float /*aimTime*/, Complaints&) const {}
};

}  // namespace nightjar
