#pragma once

#include "meta/heroes/hero_so.h"

namespace nightjar {

/// How a hero appears on the reward screens.
class HeroPresentationSO : public Asset {
public:
    /// `Normal` is whatever his stars give him.
    enum class SkinType { Normal, Master };

    Ref<HeroSO> GetHeroSO() const { return heroSO; }
    const HeroSkin& Skin() const;
    Ref<Sprite> Avatar() const;
    Ref<PlayerWeapon> Weapon() const { return weapon; }
    Ref<PlayerWeapon> AdditionalWeapon() const { return additionalWeapon; }
    float AnimationOffset() const { return animationOffset; }

    static void Describe(Type<HeroPresentationSO>& type);

private:
    Ref<HeroSO> heroSO;
    SkinType skinType = SkinType::Normal;
    SkinType avatarType = SkinType::Normal;
    Ref<PlayerWeapon> weapon;
    Ref<PlayerWeapon> additionalWeapon;
    float animationOffset = 0.3f;  // seconds of delay in his entrance
};

}  // namespace nightjar
