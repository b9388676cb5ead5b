#pragma once

#include "player/weapons/skins/weapon_skin_x.h"

namespace nightjar {

/// Something that leaves the hand when it is thrown, and springs back into it during the reload.
class ThrowableSkin : public WeaponSkinX {
public:
    int GetAnimationNumber() const override { return animationStyleN; }
    void SetAsEmpty() override;
    void Reload(float maxTimeToReload) override;

    static void Describe(Type<ThrowableSkin>& type);

private:
    void SetOwnAttackVisual(Ref<IHittable>) override { PlaySound(audioPlace); }
    void SetOwnAttackVisual(Vec3) override { PlaySound(audioPlace); }

    int animationStyleN = 0;
    AudioPlace audioPlace = AudioPlace::None;
};

}  // namespace nightjar
