#pragma once

#include "player/weapons/adapters/iweapon_skin_to_gameplay_adapter.h"

namespace nightjar {

/// Shows the wind-up, the shots and the reload, and leaves the hero's pose to his animation. Of shots that come in a
/// rush, such as pellets, it shows the first.
class WeaponSkinSimpleAdapter : public IWeaponSkinToGameplayAdapter {
public:
    enum class ShootPosition {
        AlongAimLine,  ///< as far from the weapon as its muzzle is, but towards the target
        FromSkinHole,
        FromWeaponCenter,
        FromCharacterCenter,
    };

    void Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> solver) override;
    void StartAiming(Ref<EnemyFSM> enemy) override;
    void StopAiming() override {}
    void SetAsEmpty() final;
    void VisualizeReload(float maxTimeToReload) final;
    void LateUpdate(float delta) override { hitTimer += delta; }
    Vec3 GetShootStartPosition(Vec3 weaponPosition, Vec3 toTarDir) const override;
    void VisualizeShootToDir(Vec3 direction) override;
    void VisualizeShootToTar(Ref<IHittable> target) override;
    void VisualizeShootInstant(Ref<IHittable> target, Vec3 positionStart, Vec3 positionEnd) override;

    static void Describe(Type<WeaponSkinSimpleAdapter>& type);

protected:
    Ref<WeaponSkinX> Skin() const { return skin; }
    bool ShootsFromMuzzle() const { return shootPositionType == ShootPosition::FromSkinHole; }
    bool IsShotWorthShowing() const;

private:
    Vec3 StartAtAnyHeight(Vec3 weaponPosition, Vec3 toTarDir) const;

    ShootPosition shootPositionType = ShootPosition::AlongAimLine;
    Ref<WeaponSkinX> skin;
    float hitTimer = 0;  // seconds since the last shot
};

}  // namespace nightjar
