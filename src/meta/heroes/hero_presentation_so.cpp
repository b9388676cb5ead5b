/*
 * Picks the look, the portrait and the weapons with which a hero is presented. The look and the
 * portrait have a setting each, so one can be the master's while the other follows his stars.
 */
#include "meta/heroes/hero_presentation_so.h"

#include "engine/content/type.h"
#include "meta/items/player_weapon.h"

namespace nightjar {

NIGHTJAR_CLASS(HeroPresentationSO);

void HeroPresentationSO::Describe(Type<HeroPresentationSO>& type)
{
    type.Field("heroSO", &HeroPresentationSO::heroSO).Required();
    type.Field("skinType", &HeroPresentationSO::skinType);
    type.Field("avatarType", &HeroPresentationSO::avatarType);
    type.Field("weapon", &HeroPresentationSO::weapon).Required();
    type.Field("additionalWeapon", &HeroPresentationSO::additionalWeapon);
    type.Field("animationOffset", &HeroPresentationSO::animationOffset);
}

const HeroSkin& HeroPresentationSO::Skin() const
{
    // Master is shown whatever his stars, even to a player who hasn't earned it.
    return skinType == SkinType::Master ? heroSO->MasterSkin() : heroSO->CurrentSkin();
}

Ref<Sprite> HeroPresentationSO::Avatar() const
{
    return avatarType == SkinType::Master ? heroSO->MasterSkinSprite() : heroSO->CurrentSkinSprite();
}

}  // namespace nightjar
