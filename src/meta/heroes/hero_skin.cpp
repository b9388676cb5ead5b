/*
 * Describes a look and dresses a host by handing him to the SkinChange that it owns.
 */
#include "meta/heroes/hero_skin.h"

#include "engine/content/type.h"
#include "meta/items/player_weapon.h"

namespace nightjar {

void HeroSkin::Describe(Type<HeroSkin>& type)
{
    type.Field("skin", &HeroSkin::skin).Required();
    type.Field("defaultWeapon", &HeroSkin::defaultWeapon).Required();
    type.Field("excludeFromShopWeapons", &HeroSkin::excludeFromShopWeapons);
}

void HeroSkin::SetWithoutWeapon(Ref<SkinHost> host) const
{
    // `skin` must be set before this call.
    skin->ChangeSkinOf(host);
}

}  // namespace nightjar
