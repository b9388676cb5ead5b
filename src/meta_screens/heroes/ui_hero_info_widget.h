#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace nightjar {

class HeroSO;
class Image;
class Rectangle;
class SkinHost;
class Sprite;
class Text;
class UIButton;

/// One star of the compact hero card, with the card of what it gives.
class UIHeroInfoStar : public Component {
public:
    void Build(bool taken);
    /// The parameter stands for "{0}" in the description; 0 leaves it out.
    void Build(bool taken, const std::string& type, const std::string& descriptionId, int abilityParameter,
               Ref<Sprite> rewardSprite);
    void BuildBasic(bool taken);
    void EnableAbility(bool taken, const std::string& type, const std::string& description, int abilityParameter,
                       Ref<Sprite> rewardSprite);
    void DisableAbility();

    static void Describe(Type<UIHeroInfoStar>& type);

private:
    Ref<Image> starImage;
    Ref<Rectangle> cardRT;
    Ref<Rectangle> activatedVisualsRT;
    Ref<Text> rewardTypeText;
    Ref<Text> rewardDescriptionText;
    Ref<Image> rewardImage;
    Ref<Sprite> emptyStar;
    Ref<Sprite> chosenStar;
    Color takenTextColor = Color::White;
    Color lockedTextColor = Color::White;
    Color takenSpriteColor = Color::White;
    Color lockedSpriteColor = Color::White;
};

/// A hero on one card: his name, health, the star row of the page he is on, what he has won on the first page, his
/// model and his master look, and a button that buys his next star.
class UIHeroInfoWidget : public Component {
public:
    Event<> EventUpgradePressed;

    /// `coins` is the token balance.
    void Build(Ref<HeroSO> shownHero, int coins);
    void Upgrade() { EventUpgradePressed.Raise(); }
    bool CanBeClosed() const { return true; }

    static void Describe(Type<UIHeroInfoWidget>& type);

private:
    Ref<Text> heroNameText;
    Ref<Text> heroHPText;
    Ref<Object> starsWidget;
    Ref<Object> starsMasterWidget;
    List<Ref<UIHeroInfoStar>> stars;
    List<Ref<UIHeroInfoStar>> starsMaster;
    List<Ref<Rectangle>> takenAbilitiesRT;
    List<Ref<Image>> takenAbilityIcons;
    List<Ref<Text>> takenAbilityTexts;
    Ref<SkinHost> skinHost;
    Ref<Image> heroMasterIcon;
    Ref<UIButton> upgradeButton;
    Ref<Image> upgradeButtonBG;
    Ref<Text> upgradeButtonText;
    Ref<Sprite> buttonLockedSprite;
    Ref<Sprite> buttonAvailableSprite;
    Ref<Sprite> buttonMasterSprite;
    Color lockedButtonTextColor = Color::White;
    Color availableButtonTextColor = Color::White;
    Ref<HeroSO> hero;
};

}  // namespace nightjar
