#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class HeroPresentationSO;
class HeroSO;
class Sprite;

/// Finds how a hero is shown on the reward screens. Asking about none gives none; about a hero who is not listed, a
/// fault.
class HeroRewardPresentation : public Component {
public:
    Ref<HeroPresentationSO> GetCurrentHeroPresentationSO(Ref<HeroSO> hero) const;
    /// For the hero whose current portrait this is.
    Ref<Sprite> GetHeroAvatar(Ref<Sprite> sprite) const;
    const List<Ref<HeroPresentationSO>>& HeroPresentations() const { return heroPresentations; }

    static void Describe(Type<HeroRewardPresentation>& type);

private:
    List<Ref<HeroPresentationSO>> heroPresentations;
};

}  // namespace nightjar
