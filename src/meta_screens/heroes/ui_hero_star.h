#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class HeroAbility;
class Image;
class Sprite;
class UIHeroAbility;

/// One star of a hero's row, on a card or on his page, with the ability that the star gives when there is a place
/// for it.
class UIHeroStar : public Component {
public:
    Ref<UIHeroAbility> UIAbility() const { return uiAbility; }

    /// `ability` may be null.
    void Build(bool isFilled, bool isMaster, const HeroAbility* ability);
    void BuildImage(bool isFilled, bool isMaster);
    /// The star lights up in `effectPluck` and then gives its ability. `time` scales the whole show.
    Routine ActivateWithAnim(bool isFilled, bool isMaster, Ref<Image> effectPluck, float time);

    static void Describe(Type<UIHeroStar>& type);

private:
    Ref<UIHeroAbility> uiAbility;
    Ref<Image> starImage;
    Ref<Sprite> empty;
    Ref<Sprite> full;
    Ref<Sprite> masterFull;
};

}  // namespace nightjar
