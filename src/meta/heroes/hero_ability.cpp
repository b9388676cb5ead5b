/*
 * Tells what kind of item a star earns and gives the text of its value, by trying casts on the
 * item.
 */
#include "meta/heroes/hero_ability.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "meta/items/player_weapon.h"
#include "player/perks/player_perk.h"

namespace nightjar {

void HeroAbility::Describe(Type<HeroAbility>& type)
{
    type.Field("autoGiven", &HeroAbility::autoGiven);
    type.Field("item", &HeroAbility::item).Required();
    type.Field("heroMenuWidgetIcon", &HeroAbility::heroMenuWidgetIcon).Required();
    type.Field("locHeroMenuDescription", &HeroAbility::locHeroMenuDescription).Required();
}

// Throws without an item, since an answer of false would pass for an item of another kind.
bool HeroAbility::IsWeapon() const
{
    if (!item) {
        throw Fault("No item here!");
    }
    return static_cast<bool>(item.As<PlayerWeapon>());
}

std::string HeroAbility::GetAbilityVauleText() const
{
    const Ref<PlayerPerk> perk = item.As<PlayerPerk>();
    return perk ? perk->GetPerkValue() : std::string();
}

}  // namespace nightjar
