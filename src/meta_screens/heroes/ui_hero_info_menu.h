#pragma once

#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "services/audio/audio_pack.h"
#include "services/localisation/localized_string.h"

#include <functional>

namespace nightjar {

class Animator;
class CanvasGroup;
class HeroSkin;
class HeroSO;
class Image;
class ParticleSystem;
class Rectangle;
class SkinHost;
class Sprite;
class Text;
class UIButton;
class UICurrencyNode2;
class UIHeroAbility;
class UIHeroMenu;
class UIHeroRotator;
class UIHeroStar;
class UIOnboardingHand;
class UIPopUpNotificator;

/// The hero menu's page of one hero: his name, level, health, the five stars of the page he is on with what each
/// earns, what he has already earned, his master look behind its lock, and his model, which the finger turns. It
/// sells stars and the hero himself for tokens, but only says what was pressed; the menu and the hero manager pay.
class UIHeroInfoMenu : public Component {
public:
    static constexpr std::string_view ANIMATOR_UPGRADE1 = "Upgrade 1";
    static constexpr std::string_view ANIMATOR_UPGRADE2 = "Upgrade 2";

    /// The currency of the upgrade press being handled: 0 tokens, 1 energy. The hero manager reads it as it pays.
    static int costType;

    Event<Ref<HeroSO>> EventSelected;
    /// An upgrade press was accepted. The star is not added yet.
    Event<Ref<HeroSO>> EventUpgrading;
    /// The hero in use before the press, and the page's hero.
    Event<Ref<HeroSO>, Ref<HeroSO>> EventChanged;
    /// An arrow: -1 left, +1 right.
    Event<int> EventChangedHero;
    Event<Ref<HeroSO>> EventUnlockedHeroMaterSkin;
    Event<> EventClosed;
    Event<> EventAppeared;
    /// The onboarding's unlock show has ended.
    Event<> EventAnimationEnded;

    /// `selected`: he is the hero in use.
    void Build(Ref<UIHeroMenu> menu, Ref<HeroSO> shownHero, bool selected);
    void Appear();
    void Disappear();
    /// Shows the hero's state at once. `canUpgrade2` is not used.
    void RefreshVisual(bool hasUpgradeButton, bool canUpgrade1, bool canUpgrade2, bool leftArrow, bool rightArrow);
    /// The show of a star just bought; the menu runs it on this page. The buttons are dead until it ends.
    Routine UpgradeRoutine(bool canUpgrade1, bool canUpgrade2);
    void AnimateTransitionOnUpgrade(bool canUpgrade1, bool canUpgrade2);

    // The onboarding's hooks.
    /// Tops the tokens up to the price of the hero's next two stars.
    void GiveTokensIfNeeded(Ref<HeroSO> forHero);
    void PreUnlockProcess(Ref<HeroSO> forHero) { GiveTokensIfNeeded(forHero); }
    /// Leaves only the upgrade button to press, and points at it; `onFirstClick` follows the first press.
    void ForceClickOnboarding(const std::function<void()>& onFirstClick);
    /// Presents a hero just won, ending with `EventAnimationEnded`.
    void ShowUnlockProcess(bool firstTime);

    // Buttons.
    void UpgradeButton_OnClick();
    void UpgradeButton2_Click();
    void SelectButton_OnClick();
    void BackButton_OnClick();
    void ClickLeftArrow();
    void ClickRightArrow();
    /// `type` 1 is paid in tokens.
    void UnlockCostHero_Click(int type);

    void ChangeButtonsInteractability(bool interactable);
    Ref<HeroSO> Hero() const { return hero; }

    static void Describe(Type<UIHeroInfoMenu>& type);

private:
    void RefreshSelectedButton(bool selected);
    void UnlockColor();
    void HideUpgradesPanel(const std::string& upgrades);
    void ShowUpgradesPanel(bool isPage2, int starsCount);
    void RefreshStarsBar(bool isPage2, int remainder);
    void RefreshOldAbilities(bool isPage2, bool isPage3);
    void RefreshLevel();
    void RefreshHealthAmount(float health);
    void ResetAnimationObjects();
    void RefreshUpgradeButton(bool isPage2, bool canUpgrade, bool refreshCost);
    void RefreshUpgradeButton2(bool isPage2, bool canUpgrade, bool refreshCost);
    int GetCost();
    int GetPowerCost();
    static void SetHeroSkin(const HeroSkin& heroSkin, Ref<SkinHost> host);
    void UpdateArrows(bool leftArrow, bool rightArrow);
    void Check(Complaints& complaints) const;

    // The show of an upgrade.
    Routine StarsMovement(bool toPage2, bool toPage3);
    Routine AbilitiesFlyIn(bool isPage3);
    Routine LevelUpgradeAnimation(float time, bool withArrow);
    Routine HealthGainAnimation(float time);
    Routine MasterSkinUnlock(float time);
    Routine MasterSkinFlyInAnimation();
    void UnlockTheLock(float time, std::function<void()> onAnimationEnd);
    void RotateHeroToCam();
    void OnboardingMasterSkinAnimation(bool firstTime, std::function<void()> eventAnimationEnded);

    LocalizedString notEnoughTokens;
    LocalizedString notEnoughEnergy;
    LocalizedString comingSoonString;
    LocalizedString moreUpgradesString;
    AudioPack::AudioPlace buttonSound = AudioPack::AudioPlace::None;
    AudioPack::AudioPlace upgradeSound = AudioPack::AudioPlace::None;
    Ref<ParticleSystem> upgradeEffect;
    List<Ref<UIHeroStar>> stars;
    Ref<SkinHost> skinHost;
    List<Ref<UIHeroAbility>> oldAbilities;
    Ref<Object> masterSkinPanel;
    Ref<Object> healthPanel;
    Ref<Object> upgradesPanel;
    Ref<Object> lockedInfoPanel;
    Ref<Object> oldAbilitiesPanel;
    Ref<UIButton> backButton;
    Ref<UIButton> selectButton;
    Ref<UIButton> upgradeButton;
    Ref<Text> nameText;
    Ref<Text> levelText;
    Ref<Text> healthAmountText;
    Ref<Text> healthGainText;
    Ref<Text> masterSkinLockText;
    Ref<Text> upgradeText;
    Ref<Text> upgradeCostText;
    Ref<Text> upgradesComingSoon;
    Ref<Text> selectedText;
    Ref<Image> iconImage;
    Ref<Image> heartIcon;
    Ref<Image> masterSkinImage;
    Ref<Image> masterSkinLockImage;
    Ref<Image> upgradeBackgroundImage;
    Ref<Image> upgradeBackgroundImage2;  // these "2" are the energy button's
    Ref<Image> upgradeButtonBlick;
    Ref<Image> upgradeButtonBlick2;
    Ref<Image> starEffectPluck;
    Ref<Image> levelArrowImage;
    Ref<Animator> skinAnimator;
    Ref<Sprite> upgradeLockedSprite;
    Ref<Sprite> upgradeAvailablePage1Sprite;
    Ref<Sprite> upgradeAvailablePage2Sprite;
    Color upgradeAvailableTextColor = Color::White;
    Color upgradeLockedTextColor = Color::White;
    Ref<UIButton> leftArrowBtn;
    Ref<UIButton> rightArrowBtn;
    Ref<Rectangle> lockSplited;  // the broken lock's two halves
    Ref<Image> lockTop;
    Ref<Image> lockBottom;
    Ref<UIHeroRotator> heroRotator;
    Ref<UIPopUpNotificator> popUpNotificator;
    Ref<UIButton> Btn_UnlcokCost;
    Ref<Text> Txt_UnlcokCost;
    Ref<Text> Txt_CostNum;
    Ref<Image> unlockCostBackgroundImage;
    // The onboarding's.
    Ref<SkinHost> masterSkinHost;
    Ref<Rectangle> masterSkinIconPanel;
    Ref<CanvasGroup> upgradePanelCanvasGroup;
    List<Ref<CanvasGroup>> allOtherUICanvases;
    List<Ref<CanvasGroup>> tutorialUICanvases;
    Ref<CanvasGroup> centralButtonsCanvasGroup;
    Ref<Transform> targetSkinPosition;
    Ref<Image> lockImage;
    Ref<UIOnboardingHand> hand;
    Ref<UICurrencyNode2> tokenNode;

    Ref<HeroSO> hero;
    Ref<UIHeroMenu> uiHeroMenu;
    bool isLocked1 = true;  // the next star is not affordable
    bool isLocked2 = true;  // nothing clears it
    bool hasLeftArrow = false;
    bool hasRightArrow = false;
    float oldHealth = 0;  // before the last upgrade
    int lastCost = 0;     // the last price shown that was not 0
    int lastCost2 = 0;
    int onboardingPresses = 0;
};

}  // namespace nightjar
