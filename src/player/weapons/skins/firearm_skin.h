#pragma once

#include "engine/math/color.h"
#include "player/weapons/skins/weapon_skin_x.h"

namespace nightjar {

class ParticleSystem;
class SpriteRenderer;

/// A gun: a flash at the muzzle, and for an instant shot a trail. The trail is only ever stretched, so it must lie
/// along the barrel, one unit long on its own y.
class FirearmSkin : public WeaponSkinX {
public:
    int GetAnimationNumber() const override { return animationStyleN; }
    void OnPreAttack(Vec3 attackDir) override;

    bool HasTrail() const { return trail && trailSR1; }
    Color GetTrailColor() const;
    void SetTrailColor(Color color);
    void AnimateTrail(float alphaStart, float alphaEnd, float duration);

    static void Describe(Type<FirearmSkin>& type);

protected:
    void OnStart() override;
    virtual void ShowShot();

private:
    void SetOwnAttackVisual(Ref<IHittable>) final { ShowShot(); }
    void SetOwnAttackVisual(Vec3) final { ShowShot(); }
    void DrawOwnTrail(Vec3 start, Vec3 end, bool animated) override;
    Vec3 GetOwnShootPosition() const override;
    Ref<Transform> GetOwnAimTransform() const override { return aimTransform; }

    void CheckAuthoring(Complaints& complaints) const;

    int animationStyleN = 0;
    Ref<Transform> aimTransform;
    Ref<Transform> shootPositionTransform;
    Ref<Transform> trail;
    Ref<SpriteRenderer> trailSR1;
    Ref<SpriteRenderer> trailSR2;  // crosses the first, and takes its colour
    Ref<ParticleSystem> shootEffect;
    float trailLifetime = 0.25f;
    AudioPlace audioPlaceLoad = AudioPlace::None;
    AudioPlace audioPlaceShoot = AudioPlace::None;

    float alpha0 = 0;  // of the trail as authored
};

}  // namespace nightjar
