#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class HeroAbility;
class Image;
class Sprite;
class Text;

/// What a star gives a hero: its icon on a background that tells a weapon from a perk, or a locked one until the
/// star is his.
class UIHeroAbility : public Component {
public:
    /// No ability hides the widget.
    void Build(const HeroAbility* ability, bool taken);
    void SwitchBackground(bool taken);
    Routine AnimateActivation(float time);
    void Hide();
    bool HasAbility() const { return hasAbility; }

    static void Describe(Type<UIHeroAbility>& type);

private:
    void OnWake() override;

    Ref<Image> backgroundImage;
    Ref<Image> iconImage;
    Ref<Image> tickImage;         // may be none
    Ref<Image> lockedDummyImage;  // may be none
    Ref<Text> descriptionText;    // may be none
    Ref<Sprite> lockedBackgroundSprite;
    Ref<Sprite> perkBackgroundSprite;
    Ref<Sprite> weaponBackgroundSprite;
    bool isWeapon = false;
    bool hasAbility = false;
    float lockedDummyAlpha = 1;
};

}  // namespace nightjar
