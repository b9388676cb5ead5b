#pragma once

#include "engine/math/color.h"
#include "player/weapons/adapters/weapon_skin_aimer_adapter.h"

namespace nightjar {

class FirearmSkin;

/// Also shows a firearm's trail as a coloured sight line to the target until the shot.
class WeaponSkinTrailAimerAdapter : public WeaponSkinAimerAdapter {
public:
    void Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> solver) override;
    void StartAiming(Ref<EnemyFSM> target) override;
    void LateUpdate(float delta) override;
    void VisualizeShootToDir(Vec3 direction) override;
    void VisualizeShootToTar(Ref<IHittable> target) override;
    void VisualizeShootInstant(Ref<IHittable> target, Vec3 positionStart, Vec3 positionEnd) override;
    void CheckWeapon(Ref<WeaponSkinX> weaponSkin, float aimTime, Complaints& complaints) const override;

    static void Describe(Type<WeaponSkinTrailAimerAdapter>& type);

private:
    void UpdateTrail(Ref<EnemyFSM> target) const;
    void OnHit();

    Color onPreHitColor;
    float trailFadeDelay = 0;  // seconds from the start of the aim
    float trailFadeTime = 0;

    Ref<FirearmSkin> firearmSkin;
    bool prehitted = false;  // the sight line is showing
    Color defaultColor;
    Ref<EnemyFSM> enemy;
};

}  // namespace nightjar
