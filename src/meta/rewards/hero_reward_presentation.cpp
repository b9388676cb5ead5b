/*
 * Searches the listed presentations in order, by hero or by his current portrait, and returns the
 * first match. An empty request is ordinary and gives an empty result, while a hero or portrait
 * that matches no entry throws a Fault.
 */
#include "meta/rewards/hero_reward_presentation.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "meta/heroes/hero_presentation_so.h"

namespace nightjar {

NIGHTJAR_CLASS(HeroRewardPresentation);

void HeroRewardPresentation::Describe(Type<HeroRewardPresentation>& type)
{
    type.Field("heroPresentations", &HeroRewardPresentation::heroPresentations);
}

Ref<HeroPresentationSO> HeroRewardPresentation::GetCurrentHeroPresentationSO(Ref<HeroSO> hero) const
{
    if (!hero) {
        return {};
    }
    for (const Ref<HeroPresentationSO>& presentation : heroPresentations) {
        if (presentation->GetHeroSO() == hero) {
            return presentation;
        }
    }
    throw Fault("No HeroSO in HeroPresentations");
}

Ref<Sprite> HeroRewardPresentation::GetHeroAvatar(Ref<Sprite> sprite) const
{
    if (!sprite) {
        return {};
    }
    for (const Ref<HeroPresentationSO>& presentation : heroPresentations) {
        // Matching by sprite also serves a hero who is only shown, whose HeroSO the roll holds
        // back.
        if (presentation->GetHeroSO()->CurrentSkinSprite() == sprite) {
            return presentation->Avatar();
        }
    }
    throw Fault("No hero avatars in HeroPresentations");
}

}  // namespace nightjar
