/*
 * Shows one hero's page and plays what happens when he gains a star or his master skin. Build
 * stores the hero and sets what depends on his being unlocked; RefreshVisual follows and draws
 * stars, abilities, health, prices and the model. Presses go out as events, and the upgrade press
 * first notes the old health so that the gain can be counted up later. UpgradeRoutine then runs
 * the show in a fixed order with the buttons off: star, change of page, level and health, master
 * skin. The onboarding methods reuse the same widgets, hiding the canvas groups and bringing them
 * back in steps.
 */
#include "meta_screens/heroes/ui_hero_info_menu.h"

#include "engine/animation/animator.h"
#include "engine/content/type.h"
#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/time.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/tutorial/ui_onboarding_hand.h"
#include "meta/heroes/hero_manager.h"
#include "meta/heroes/hero_so.h"
#include "meta_screens/heroes/ui_hero_ability.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "meta_screens/heroes/ui_hero_rotator.h"
#include "meta_screens/heroes/ui_hero_star.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "player/visuals/player_color_changer.h"
#include "services/audio/audio_manager.h"
#include "ui/shell/ui_connector.h"
#include "ui/wallet/ui_currency_node2.h"
#include "ui/widgets/ui_button.h"
#include "ui/widgets/ui_pop_up_notificator.h"
#include "units/skins/skin_host.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(UIHeroInfoMenu);

// Which price a press is for: 0 checks the token lock, 1 the energy lock. It is static, so the
// pages share one value.
int UIHeroInfoMenu::costType = 0;

namespace {

constexpr std::string_view kUnlockPlace = "hero_menu_skin_unlock";
constexpr float kPulsePeriod = 1.2f;  // seconds between the upgrade button's pulses
// Where the onboarding hand stands from the button it points at, in the canvas's units.
const Vec3 kHandAtUpgrade{110, -50, 0};
const Vec3 kHandAtSelect{90, -50, 0};
constexpr float kHandAgain = 1;  // seconds after a forced press

// The star row's page change.
constexpr float kRowAway = 700;   // its local x off either side
constexpr float kFlyGap = 0.33f;  // seconds between the taken abilities' departures

void Show(const Ref<Object>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

// Switches the part's whole object, not just the component, and lets an empty reference pass. A
// Ref<Object> takes the plain overload above.
template <class Part>
void Show(const Ref<Part>& part, bool shown)
{
    if (part) {
        part->GetObject().SetActive(shown);
    }
}

// Sounds of the show are placed at the player when there is one, and otherwise at the page.
Vec3 SoundPlace(const Component& page)
{
    const Ref<Character> player = GameConnector::Player();
    return player ? player->GetTransform().Position() : page.GetTransform().Position();
}

// Climbs from inner to the root, so a transform counts as containing itself. The cast is there
// because Ref takes a non-const object; nothing is changed.
bool Contains(const Transform& outer, const Transform& inner)
{
    for (Ref<Transform> at(&const_cast<Transform&>(inner)); at; at = at->Parent()) {
        if (at.Get() == &outer) {
            return true;
        }
    }
    return false;
}

const Quat kFacing = FromEuler(0, 0, 0);  // the stand turns the model to the camera

// Leaves the alpha at 0, so that a later ShowGroup fades in from nothing.
void HideGroup(CanvasGroup& group)
{
    group.SetAlpha(0);
    group.GetObject().SetActive(false);
}

// The object is switched on at once, even if the caller delays the returned tween; until the tween
// starts the group is there but clear.
Tween ShowGroup(CanvasGroup& group, float seconds)
{
    group.GetObject().SetActive(true);
    return group.TweenAlpha(1, seconds);
}

}  // namespace

void UIHeroInfoMenu::Describe(Type<UIHeroInfoMenu>& type)
{
    type.Field("notEnoughTokens", &UIHeroInfoMenu::notEnoughTokens);
    type.Field("notEnoughEnergy", &UIHeroInfoMenu::notEnoughEnergy).Required();
    type.Field("comingSoonString", &UIHeroInfoMenu::comingSoonString);
    type.Field("moreUpgradesString", &UIHeroInfoMenu::moreUpgradesString);
    type.Field("buttonSound", &UIHeroInfoMenu::buttonSound);
    type.Field("upgradeSound", &UIHeroInfoMenu::upgradeSound);
    type.Field("upgradeEffect", &UIHeroInfoMenu::upgradeEffect).Required();
    type.Field("stars", &UIHeroInfoMenu::stars).Required();
    type.Field("skinHost", &UIHeroInfoMenu::skinHost).Required();
    type.Field("oldAbilities", &UIHeroInfoMenu::oldAbilities).Required();
    type.Field("masterSkinPanel", &UIHeroInfoMenu::masterSkinPanel).Required();
    type.Field("healthPanel", &UIHeroInfoMenu::healthPanel).Required();
    type.Field("upgradesPanel", &UIHeroInfoMenu::upgradesPanel).Required();
    type.Field("lockedInfoPanel", &UIHeroInfoMenu::lockedInfoPanel).Required();
    type.Field("oldAbilitiesPanel", &UIHeroInfoMenu::oldAbilitiesPanel).Required();
    type.Field("backButton", &UIHeroInfoMenu::backButton).Required();
    type.Field("selectButton", &UIHeroInfoMenu::selectButton).Required();
    type.Field("upgradeButton", &UIHeroInfoMenu::upgradeButton).Required();
    type.Field("nameText", &UIHeroInfoMenu::nameText).Required();
    type.Field("levelText", &UIHeroInfoMenu::levelText).Required();
    type.Field("healthAmountText", &UIHeroInfoMenu::healthAmountText).Required();
    type.Field("healthGainText", &UIHeroInfoMenu::healthGainText).Required();
    type.Field("masterSkinLockText", &UIHeroInfoMenu::masterSkinLockText).Required();
    type.Field("upgradeText", &UIHeroInfoMenu::upgradeText).Required();
    type.Field("upgradeCostText", &UIHeroInfoMenu::upgradeCostText).Required();
    type.Field("upgradesComingSoon", &UIHeroInfoMenu::upgradesComingSoon).Required();
    type.Field("selectedText", &UIHeroInfoMenu::selectedText).Required();
    type.Field("iconImage", &UIHeroInfoMenu::iconImage).Required();
    type.Field("heartIcon", &UIHeroInfoMenu::heartIcon).Required();
    type.Field("masterSkinImage", &UIHeroInfoMenu::masterSkinImage).Required();
    type.Field("masterSkinLockImage", &UIHeroInfoMenu::masterSkinLockImage).Required();
    type.Field("upgradeBackgroundImage", &UIHeroInfoMenu::upgradeBackgroundImage).Required();
    type.Field("upgradeBackgroundImage2", &UIHeroInfoMenu::upgradeBackgroundImage2);
    type.Field("upgradeButtonBlick", &UIHeroInfoMenu::upgradeButtonBlick).Required();
    type.Field("upgradeButtonBlick2", &UIHeroInfoMenu::upgradeButtonBlick2);
    type.Field("starEffectPluck", &UIHeroInfoMenu::starEffectPluck).Required();
    type.Field("levelArrowImage", &UIHeroInfoMenu::levelArrowImage).Required();
    type.Field("skinAnimator", &UIHeroInfoMenu::skinAnimator).Required();
    type.Field("upgradeLockedSprite", &UIHeroInfoMenu::upgradeLockedSprite).Required();
    type.Field("upgradeAvailablePage1Sprite", &UIHeroInfoMenu::upgradeAvailablePage1Sprite).Required();
    type.Field("upgradeAvailablePage2Sprite", &UIHeroInfoMenu::upgradeAvailablePage2Sprite).Required();
    type.Field("upgradeAvailableTextColor", &UIHeroInfoMenu::upgradeAvailableTextColor);
    type.Field("upgradeLockedTextColor", &UIHeroInfoMenu::upgradeLockedTextColor);
    type.Field("leftArrowBtn", &UIHeroInfoMenu::leftArrowBtn).Required();
    type.Field("rightArrowBtn", &UIHeroInfoMenu::rightArrowBtn).Required();
    type.Field("lockSplited", &UIHeroInfoMenu::lockSplited).Required();
    type.Field("lockTop", &UIHeroInfoMenu::lockTop).Required();
    type.Field("lockBottom", &UIHeroInfoMenu::lockBottom).Required();
    type.Field("heroRotator", &UIHeroInfoMenu::heroRotator).Required();
    type.Field("popUpNotificator", &UIHeroInfoMenu::popUpNotificator).Required();
    type.Field("Btn_UnlcokCost", &UIHeroInfoMenu::Btn_UnlcokCost).Required();
    type.Field("Txt_UnlcokCost", &UIHeroInfoMenu::Txt_UnlcokCost).Required();
    type.Field("Txt_CostNum", &UIHeroInfoMenu::Txt_CostNum).Required();
    type.Field("unlockCostBackgroundImage", &UIHeroInfoMenu::unlockCostBackgroundImage).Required();
    type.Field("masterSkinHost", &UIHeroInfoMenu::masterSkinHost).Required();
    type.Field("masterSkinIconPanel", &UIHeroInfoMenu::masterSkinIconPanel).Required();
    type.Field("upgradePanelCanvasGroup", &UIHeroInfoMenu::upgradePanelCanvasGroup).Required();
    type.Field("allOtherUICanvases", &UIHeroInfoMenu::allOtherUICanvases);
    type.Field("tutorialUICanvases", &UIHeroInfoMenu::tutorialUICanvases);
    type.Field("centralButtonsCanvasGroup", &UIHeroInfoMenu::centralButtonsCanvasGroup).Required();
    type.Field("targetSkinPosition", &UIHeroInfoMenu::targetSkinPosition).Required();
    type.Field("lockImage", &UIHeroInfoMenu::lockImage).Required();
    type.Field("hand", &UIHeroInfoMenu::hand).Required();
    type.Field("tokenNode", &UIHeroInfoMenu::tokenNode).Required();
    // These are registered by name. Check looks for "UnlockCostHero_Click" as text, so a rename
    // has to reach both places.
    type.Method("UpgradeButton2_Click", &UIHeroInfoMenu::UpgradeButton2_Click);
    type.Method("ClickLeftArrow", &UIHeroInfoMenu::ClickLeftArrow);
    type.Method("ClickRightArrow", &UIHeroInfoMenu::ClickRightArrow);
    type.Method("UnlockCostHero_Click", &UIHeroInfoMenu::UnlockCostHero_Click);
    type.Rule(&UIHeroInfoMenu::Check);
}

void UIHeroInfoMenu::Check(Complaints& complaints) const
{
    if (lockImage != masterSkinLockImage) {
        // The lock breaks as the one and is made whole again as the other.
        complaints.emplace_back("lockImage and masterSkinLockImage must be the same image");
    }
    if (Btn_UnlcokCost && !Btn_UnlcokCost->EventClick.Calls(*this, "UnlockCostHero_Click")) {
        complaints.emplace_back("the unlock button must call UnlockCostHero_Click");
    }
    // OnboardingMasterSkinAnimation switches this host on for its show and off again; active from
    // the start, it would stand on the page before that.
    if (masterSkinHost && masterSkinHost->GetObject().IsActiveSelf()) {
        complaints.emplace_back("the master skin host must be authored hidden");
    }
    // The onboarding hides the other groups and later shows the central buttons alone.
    if (centralButtonsCanvasGroup) {
        for (const List<Ref<CanvasGroup>>* groups : {&allOtherUICanvases, &tutorialUICanvases}) {
            for (const Ref<CanvasGroup>& group : *groups) {
                // HideGroup switches the object off. If the central buttons lay inside such a
                // group, switching them on alone would leave them unseen under an inactive parent.
                // The group itself may be in the lists, since ShowGroup switches on that very
                // object.
                if (group && group != centralButtonsCanvasGroup &&
                    Contains(group->GetTransform(), centralButtonsCanvasGroup->GetTransform())) {
                    complaints.emplace_back("the central buttons must not lie inside another onboarding group");
                }
            }
        }
    }
}

// ---- Filling the page ----

void UIHeroInfoMenu::Build(Ref<UIHeroMenu> menu, Ref<HeroSO> shownHero, bool selected)
{
    // The other methods read this hero without a check, so he must not be none and Build must come
    // before them.
    uiHeroMenu = menu;
    hero = shownHero;
    nameText->SetText(hero->HeroName());
    iconImage->SetSprite(hero->IconSprite());

    const bool unlocked = hero->IsUnlocked();
    Show(levelText, unlocked);
    Show(masterSkinPanel, unlocked);
    Show(upgradeButton, unlocked);
    Show(oldAbilitiesPanel, unlocked);

    // The page is built again for another hero, and without clearing, one press would then be
    // handled once per Build.
    upgradeButton->EventClick.Clear();
    upgradeButton->EventClick.Add(this, &UIHeroInfoMenu::UpgradeButton_OnClick);
    selectButton->EventClick.Clear();
    selectButton->EventClick.Add(this, &UIHeroInfoMenu::SelectButton_OnClick);

    // A hero who is coming soon shows neither his health nor the panel for locked heroes; any
    // other locked hero shows both.
    Show(lockedInfoPanel, false);
    Show(healthPanel, !hero->IsComingSoon());
    if (unlocked) {
        RefreshSelectedButton(selected);
    } else {
        Show(lockedInfoPanel, !hero->IsComingSoon());
        Show(selectButton, false);
        Show(selectedText, false);
    }

    if (unlocked) {
        Show(Btn_UnlcokCost, false);
    } else {
        // A price of 0 means he is not for sale here, so the button is hidden. UnlockColor leaves
        // the button's look alone in that case.
        Show(Btn_UnlcokCost, hero->UnlockCost() != 0);
        UnlockColor();
    }
    Txt_CostNum->SetText(std::to_string(hero->UnlockCost()));
}

void UIHeroInfoMenu::Appear()
{
    GetObject().SetActive(true);
    if (const Ref<UIConnector> connector = UIConnector::Instance()) {
        connector->PushVisible(false);
    }
    backButton->EventClick.Clear();
    backButton->EventClick.Add(this, &UIHeroInfoMenu::BackButton_OnClick);
    EventAppeared.Raise();
}

void UIHeroInfoMenu::Disappear()
{
    GetObject().SetActive(false);
}

void UIHeroInfoMenu::RefreshVisual(bool hasUpgradeButton, bool canUpgrade1, bool /*canUpgrade2*/, bool leftArrow,
                                   bool rightArrow)
{
    hasLeftArrow = leftArrow;
    hasRightArrow = rightArrow;
    const HeroSO::StarsPage page = hero->GetStarsRemainder();
    // Master means more than 4 stars into page two. With page2 and a remainder of 4 the star row
    // is still shown; with 5 it gives way to the text about more upgrades, which also wins over
    // the coming soon text.
    const bool atMaster = page.page2 && page.starsRemainder > 4;
    if (atMaster) {
        HideUpgradesPanel(moreUpgradesString);
    } else if (hero->IsComingSoon()) {
        HideUpgradesPanel(comingSoonString);
    } else {
        ShowUpgradesPanel(page.page2, page.starsRemainder);
    }
    RefreshOldAbilities(page.page2, atMaster);
    RefreshLevel();
    RefreshHealthAmount(hero->GetHealthUnscaled());

    const bool master = hero->IsMaster();
    // This overrides what Build chose: a locked hero who is not coming soon and not a master gets
    // the panel back here, as a view of what he can become.
    Show(masterSkinPanel, !master && !hero->IsComingSoon());
    if (!master && !hero->IsComingSoon()) {
        // An unlock show played for an earlier hero leaves the lock clear and the panel scaled to
        // 0, so both are made whole before the panel is used again.
        ResetAnimationObjects();
    }
    if (!master) {
        masterSkinLockText->SetText(fmt::format("{} {}", LocalizedConstants::Lvl.Value(), HeroSO::starsToMaster));
    }
    masterSkinImage->SetSprite(hero->MasterSkinSprite());

    // For a locked hero the button stays hidden, as Build left it.
    if (hero->IsUnlocked()) {
        Show(upgradeButton, hasUpgradeButton);
        if (hasUpgradeButton) {
            RefreshUpgradeButton(page.page2, canUpgrade1, true);
        }
    }
    SetHeroSkin(hero->CurrentSkin(), skinHost);
    UpdateArrows(hasLeftArrow, hasRightArrow);
}

void UIHeroInfoMenu::RefreshSelectedButton(bool selected)
{
    Show(selectButton, !selected);
    Show(selectedText, selected);
}

void UIHeroInfoMenu::UnlockColor()
{
    const int price = hero->UnlockCost();
    if (price <= 0) {
        return;
    }
    // A balance equal to the price is enough. The colours and sprites are those of the upgrade
    // button, so both buttons tell affordable from locked in the same way.
    const bool affordable = tokenNode->GetCurrency() >= price;
    Txt_UnlcokCost->SetColor(affordable ? upgradeAvailableTextColor : upgradeLockedTextColor);
    unlockCostBackgroundImage->SetSprite(affordable ? upgradeAvailablePage1Sprite : upgradeLockedSprite);
}

void UIHeroInfoMenu::HideUpgradesPanel(const std::string& upgrades)
{
    upgradesComingSoon->SetText(upgrades);
    Show(upgradesComingSoon, true);
    Show(upgradesPanel, false);
}

void UIHeroInfoMenu::ShowUpgradesPanel(bool isPage2, int starsCount)
{
    Show(upgradesComingSoon, false);
    Show(upgradesPanel, true);
    RefreshStarsBar(isPage2, starsCount);
}

void UIHeroInfoMenu::RefreshStarsBar(bool isPage2, int remainder)
{
    // Abilities are numbered from 1 and stars in the row from 0. On page one the third star, i =
    // 2, is lit from a remainder of 3 and shows ability 3; on page two the numbers go on after
    // starsToNewPage.
    const int firstStar = isPage2 ? HeroSO::starsToNewPage + 1 : 1;
    for (int i = 0; i < stars.Count(); ++i) {
        stars[i]->Build(i < remainder, isPage2, hero->GetAbility(firstStar + i));
    }
}

void UIHeroInfoMenu::RefreshOldAbilities(bool isPage2, bool isPage3)
{
    // Page one has nothing taken to show, page two shows the first page's abilities, and a master
    // shows what he has unlocked. isPage3 counts just together with isPage2.
    const List<HeroAbility> taken =
        !isPage2 ? List<HeroAbility>() : (isPage3 ? hero->GetUnlockedAbilities() : hero->GetPage1Abilities());
    for (int i = 0; i < oldAbilities.Count(); ++i) {
        if (i < taken.Count()) {
            // The pointer is good for the length of this call, because the list is local. Cards
            // beyond the list's end are hidden.
            oldAbilities[i]->Build(&taken[i], true);
        } else {
            oldAbilities[i]->Hide();
        }
    }
}

void UIHeroInfoMenu::RefreshLevel()
{
    const int count = hero->GetStars();
    // With no stars the text is empty, so no level 0 appears.
    levelText->SetText(count == 0 ? std::string() : fmt::format("{} {}", LocalizedConstants::Lvl.Value(), count));
}

void UIHeroInfoMenu::RefreshHealthAmount(float health)
{
    healthAmountText->SetText(
        fmt::format("<size=55>{0}</size>  {1}", static_cast<int>(health), LocalizedConstants::Hp.Value()));
}

// Undoes what UnlockTheLock and MasterSkinFlyInAnimation leave behind: the lock swollen and clear,
// the panel at scale 0. The master skin goes back to half opacity, its look while locked;
// OnboardingMasterSkinAnimation later reads that alpha as the one to return to.
void UIHeroInfoMenu::ResetAnimationObjects()
{
    lockImage->GetTransform().SetLocalScale(1);
    lockSplited->SetLocalScale(1);
    lockSplited->GetObject().SetActive(false);
    masterSkinPanel->GetTransform().SetLocalScale(1);
    masterSkinIconPanel->SetLocalScale(1);
    masterSkinImage->SetColor(Color::White.WithAlpha(0.5f));
    lockTop->SetColor(Color::White);
    lockBottom->SetColor(Color::White);
    masterSkinLockImage->SetColor(Color::White);
}

void UIHeroInfoMenu::RefreshUpgradeButton(bool isPage2, bool canUpgrade, bool refreshCost)
{
    upgradeText->SetColor(canUpgrade ? upgradeAvailableTextColor : upgradeLockedTextColor);
    const Ref<Sprite> availableSprite = isPage2 ? upgradeAvailablePage2Sprite : upgradeAvailablePage1Sprite;
    upgradeBackgroundImage->SetSprite(canUpgrade ? availableSprite : upgradeLockedSprite);

    upgradeButton->autoScale = canUpgrade;
    upgradeButton->autoScaleTime = kPulsePeriod;
    upgradeButton->autoScaleOffset = 0;
    // Called once the three pulse settings are in place, so that the button takes them up
    // together.
    upgradeButton->UpdateButton();

    Show(upgradeButtonBlick, canUpgrade);
    // The shine takes the sprite of the background, so it has to follow the choice made above.
    upgradeButtonBlick->SetSprite(upgradeBackgroundImage->GetSprite());
    if (refreshCost) {
        upgradeCostText->SetText(std::to_string(GetCost()));
    }
    // UpgradeButton_OnClick refuses by this flag and does not look at the balance, so the look and
    // the lock are set together here.
    isLocked1 = !canUpgrade;
}

void UIHeroInfoMenu::RefreshUpgradeButton2(bool /*isPage2*/, bool /*canUpgrade*/, bool /*refreshCost*/)
{
    // The energy button keeps the look it was authored with.
}

// Once no star is left to buy, the hero's price is 0 and the last real one is kept for the text:
// after 120 and then 0 it still reads 120.
int UIHeroInfoMenu::GetCost()
{
    const int price = hero->GetUpgradeCost();
    lastCost = price != 0 ? price : lastCost;
    return lastCost;
}

int UIHeroInfoMenu::GetPowerCost()
{
    const int price = hero->GetUpgradePowerCost();
    lastCost2 = price != 0 ? price : lastCost2;
    return lastCost2;
}

void UIHeroInfoMenu::SetHeroSkin(const HeroSkin& heroSkin, Ref<SkinHost> host)
{
    // The materials are cleared after the skin is on, so that the renderers gone through are those
    // of the skin now worn.
    heroSkin.SetWithoutWeapon(host);
    for (const Ref<Renderer>& renderer : host->Renderers()) {
        PlayerColorChanger::ClearMaterial(renderer);
    }
}

void UIHeroInfoMenu::UpdateArrows(bool leftArrow, bool rightArrow)
{
    Show(leftArrowBtn, leftArrow);
    Show(rightArrowBtn, rightArrow);
}

// ---- Presses ----

void UIHeroInfoMenu::UpgradeButton_OnClick()
{
    if (costType == 0 && isLocked1) {
        popUpNotificator->ShowMessage(notEnoughTokens);
        return;
    }
    if (costType == 1 && isLocked2) {
        popUpNotificator->ShowMessage(notEnoughEnergy);
        // Back to tokens, so that the next press of the main button is not checked against energy.
        costType = 0;
        return;
    }
    // Past the last priced star the button may still stand; a free star there would have no health to give.
    if (costType == 0 && hero->GetUpgradeCost() == 0) {
        return;
    }
    // Read before the event, because a listener may give the star at once. HealthGainAnimation
    // counts from this value: 300 here and 340 afterwards make a gain of 40.
    oldHealth = hero->GetHealthUnscaled();
    EventUpgrading.Raise(hero);
    // Read after the event, so a star given by a listener already shows the price of the next one.
    upgradeCostText->SetText(std::to_string(GetCost()));
    RotateHeroToCam();
}

void UIHeroInfoMenu::UpgradeButton2_Click()
{
    // Set before the shared handler runs, since that reads it to choose which lock applies.
    costType = 1;
    UpgradeButton_OnClick();
}

void UIHeroInfoMenu::SelectButton_OnClick()
{
    AudioManager::PlayAtPosition(buttonSound, GetTransform().Position());
    // EventChanged carries the hero in use and the new one, so it goes out before EventSelected,
    // after which the selected hero may already be the new one. A hero manager must exist here.
    EventChanged.Raise(HeroManager::Instance()->GetSelectedHero(), hero);
    EventSelected.Raise(hero);
}

void UIHeroInfoMenu::BackButton_OnClick()
{
    AudioManager::PlayAtPosition(buttonSound, GetTransform().Position());
    EventClosed.Raise();
}

void UIHeroInfoMenu::ClickLeftArrow()
{
    // The turn the player gave the model is dropped before the next hero comes. The event carries
    // a step, -1 for left and 1 for right.
    heroRotator->ResetRotation();
    EventChangedHero.Raise(-1);
}

void UIHeroInfoMenu::ClickRightArrow()
{
    heroRotator->ResetRotation();
    EventChangedHero.Raise(1);
}

// The unlock button is not among these, so it keeps its state. Each call with false needs a later
// one with true, or the player cannot leave the page.
void UIHeroInfoMenu::ChangeButtonsInteractability(bool interactable)
{
    for (const Ref<UIButton>& button : {backButton, selectButton, upgradeButton, leftArrowBtn, rightArrowBtn}) {
        button->SetInteractable(interactable);
    }
}

void UIHeroInfoMenu::UnlockCostHero_Click(int type)
{
    // Type 1 pays in tokens; with another type the hero is unlocked without a charge.
    if (type == 1) {
        const Ref<UICurrencyNode2> wallet = HeroManager::Instance()->TokensNode();
        const int price = hero->UnlockCost();
        // With a price of 500 a wallet of 500 passes and 499 is refused. A hero without a price
        // cannot be bought and gets the same message.
        if (price <= 0 || wallet->GetCurrency() < price) {
            popUpNotificator->ShowMessage(notEnoughTokens);
            return;
        }
        wallet->SpendCurrency(price, std::string(kUnlockPlace));
    }
    hero->Unlock();
    uiHeroMenu->RefreshHeroInfo();
    // RefreshVisual does not touch these two, so they are put away by hand.
    Show(Btn_UnlcokCost, false);
    Show(lockedInfoPanel, false);
    // From here on he is like any hero that was won: his level, what he has earned, and select unless he is in use.
    Show(levelText, true);
    Show(oldAbilitiesPanel, true);
    RefreshSelectedButton(HeroManager::Instance()->GetSelectedHero() == hero);
}

// ---- The onboarding ----

void UIHeroInfoMenu::GiveTokensIfNeeded(Ref<HeroSO> forHero)
{
    const int stars = forHero->GetStars();
    // Enough for the two presses that ForceClickOnboarding teaches. If the next stars cost 100 and
    // 150 and the balance is 180, 70 tokens are added; a star that does not exist adds 0 to the
    // need.
    const int need = forHero->GetUpgradeCost(stars) + forHero->GetUpgradeCost(stars + 1);
    const int balance = tokenNode->GetCurrency();
    if (balance < need) {
        tokenNode->AddCurrencyInstant(need - balance);
    }
}

// Leads the player through two upgrades and a select. The page is cleared down to the tutorial
// groups, the hand points at the upgrade button, and listeners on EventUpgrading and EventSelected
// move the lesson on. The callback runs on the first press, or at once when there are too few
// stars to teach with.
void UIHeroInfoMenu::ForceClickOnboarding(const std::function<void()>& onFirstClick)
{
    // Two presses are taught; a hero with fewer stars left to buy is not held up by them.
    if (hero->GetUpgradeCost(hero->GetStars() + 1) == 0) {
        if (onFirstClick) {
            onFirstClick();
        }
        return;
    }
    for (const Ref<CanvasGroup>& group : allOtherUICanvases) {
        HideGroup(*group);
    }
    // Comes after the hiding, so a group that is in both lists ends up shown.
    for (const Ref<CanvasGroup>& group : tutorialUICanvases) {
        ShowGroup(*group, 0.5f).SetDelay(0.5f);
    }
    UpdateArrows(false, false);
    upgradeButton->autoScale = false;
    upgradeButton->UpdateButton();
    Show(masterSkinPanel, false);
    // Makes the select button active even if this hero is already in use, because pressing it is
    // what ends the lesson.
    RefreshSelectedButton(false);
    hand->Show(Ref<Transform>(&upgradeButton->GetTransform()), kHandAtUpgrade);

    onboardingPresses = 0;
    // Counts the presses: the first brings the hand back after a second, the second sends it to
    // the select button and fades in the central buttons alone. Further presses just hide the
    // hand.
    EventUpgrading.Add(this, [this, onFirstClick](Ref<HeroSO>) {
        hand->Hide();
        ++onboardingPresses;
        if (onboardingPresses == 1) {
            if (onFirstClick) {
                onFirstClick();
            }
            SingletonTimer::AddTimer(kHandAgain, [this] { hand->Show(); }, false, 0, Ref<Component>(this));
        } else if (onboardingPresses == 2) {
            SingletonTimer::AddTimer(
                kHandAgain,
                [this] {
                    hand->Show(Ref<Transform>(&selectButton->GetTransform()), kHandAtSelect);
                    ShowGroup(*centralButtonsCanvasGroup, 0.5f);
                },
                false, 0, Ref<Component>(this));
        }
    });
    // The groups come back at once and without a fade, whatever alpha the lesson left them with.
    EventSelected.Add(this, [this](Ref<HeroSO>) {
        for (const Ref<CanvasGroup>& group : allOtherUICanvases) {
            group->GetObject().SetActive(true);
            group->SetAlpha(1);
        }
        hand->Hide();
    });
}

// ---- The show of a star ----

void UIHeroInfoMenu::AnimateTransitionOnUpgrade(bool canUpgrade1, bool canUpgrade2)
{
    StartRoutine(UpgradeRoutine(canUpgrade1, canUpgrade2));
}

// Expects the hero to have the new star already, since his stars are read afresh here. The buttons
// are off from the start and come back at the very end, so no press can start a second show over
// this one.
Routine UIHeroInfoMenu::UpgradeRoutine(bool canUpgrade1, bool /*canUpgrade2*/)
{
    AudioManager::PlayAtPosition(upgradeSound, GetTransform().Position());
    ChangeButtonsInteractability(false);

    HeroSO::StarsPage page = hero->GetStarsRemainder();
    // Filling page one already reads as page two with 0 stars, and the master's last star as more
    // than 4 on page two. These two cases bring the change of page.
    const bool toPage2 = page.page2 && page.starsRemainder == 0;
    const bool toPage3 = page.page2 && page.starsRemainder > 4;
    // An upgrade that can no longer be paid for is shown as locked at once, not at the end of the
    // show. At master the button waits, as it is about to go.
    if (!canUpgrade1 && !toPage3) {
        RefreshUpgradeButton(page.page2, false, true);
    }
    if (toPage2) {
        // The star just won is the last one of page one, so the page is turned back for its
        // animation; otherwise a remainder of 0 would light nothing.
        page = {.page2 = false, .starsRemainder = HeroSO::starsToNewPage};
    }

    if (upgradeEffect) {
        upgradeEffect->Play();
    }
    skinAnimator->SetTrigger(Random::Value() < 0.5f ? ANIMATOR_UPGRADE1 : ANIMATOR_UPGRADE2);

    // The remainder counts from 1 and the row from 0: a remainder of 3 animates stars[2]. A
    // remainder of 0, or one past the row's end, is skipped.
    if (page.starsRemainder >= 1 && page.starsRemainder <= stars.Count()) {
        co_await stars[page.starsRemainder - 1]->ActivateWithAnim(true, page.page2, starEffectPluck, 0.4f);
    }
    if (toPage2 || toPage3) {
        // The abilities go first because they take off from the stars, which StarsMovement then
        // carries away.
        co_await AbilitiesFlyIn(toPage3);
        co_await Seconds(0.1f);
        co_await StarsMovement(toPage2, toPage3);
        page.page2 = true;
        RefreshUpgradeButton(true, canUpgrade1, true);
    }

    // The level runs alongside while the routine waits for the health. The arrow needs a second
    // star, since with the first there was no earlier level on show.
    StartRoutine(LevelUpgradeAnimation(1, hero->GetStars() > 1));
    co_await HealthGainAnimation(1);

    if (toPage3) {
        // The model is moved by tweens from here on, so the player's turning is held off until the
        // text has popped in.
        heroRotator->Disable();
        co_await MasterSkinUnlock(2);
        upgradesComingSoon->SetText(moreUpgradesString.Value());
        Show(upgradesComingSoon, true);
        upgradesComingSoon->GetTransform().SetLocalScale(0.5f);
        upgradesComingSoon->GetTransform().TweenScale(1, 0.5f).SetEase(Ease::OutElastic);
        co_await Seconds(0.5f);
        heroRotator->Enable();
    }
    RefreshUpgradeButton(page.page2, canUpgrade1, true);
    co_await Seconds(0.5f);
    // With no star left to buy the button has nothing more to sell.
    if (hero->GetUpgradeCost() == 0) {
        Show(upgradeButton, false);
    }
    ChangeButtonsInteractability(true);
}

Routine UIHeroInfoMenu::StarsMovement(bool toPage2, bool toPage3)
{
    // The row is the parent of the first star, so there has to be at least one.
    Transform& row = *stars.front()->GetTransform().Parent();
    const Vec3 home = row.LocalPosition();
    row.TweenLocalX(-kRowAway, 0.5f).SetEase(Ease::InBack);
    co_await Seconds(0.5f);
    if (toPage2) {
        // Refilled with page two's unlit stars while it is out of sight on the left. It then jumps
        // to the right side and slides home; the routine does not wait for that last slide.
        RefreshStarsBar(true, 0);
        row.SetLocalPosition({kRowAway, home.y, home.z});
        row.TweenLocalX(home.x, 0.4f).SetEase(Ease::OutBack);
    } else if (toPage3) {
        Transform& panel = upgradesPanel->GetTransform();
        panel.TweenScale(0.4f, 0.5f).SetEase(Ease::InBack).OnComplete([this, &panel] {
            upgradesPanel->SetActive(false);
            // The scale is restored once the panel is hidden, so that the next hero who needs it
            // finds it at full size.
            panel.SetLocalScale(1);
        });
        co_await Seconds(0.5f);
        row.SetLocalPosition({0, home.y, home.z});
    }
}

Routine UIHeroInfoMenu::AbilitiesFlyIn(bool isPage3)
{
    // Done first, so that the cards that are to fly are filled and active before they are looked
    // for.
    RefreshOldAbilities(true, isPage3);
    const int firstPage = hero->GetPage1Abilities().Count();
    // Page two flies in the first page's cards, and master the ones after them. With 4 abilities
    // on page one and 8 cards that is cards 0 to 3, then 4 to 7.
    const int from = isPage3 ? firstPage : 0;
    const int to = isPage3 ? oldAbilities.Count() : std::min(firstPage, oldAbilities.Count());

    List<Ref<UIHeroAbility>> sources;
    for (const Ref<UIHeroStar>& star : stars) {
        const Ref<UIHeroAbility> ability = star->UIAbility();
        if (ability && ability->HasAbility() && ability->GetObject().IsActiveSelf()) {
            sources.push_back(ability);
        }
    }

    // A card takes off from the star that gave it; one that is hidden, or has no such star, stays where it is.
    struct Flight {
        Ref<UIHeroAbility> card;
        Vec3 home;
        Vec3 scale;
    };
    List<Flight> flights;
    for (int i = from, source = 0; i < to && source < sources.Count(); ++i) {
        const Ref<UIHeroAbility>& card = oldAbilities[i];
        if (!card->GetObject().IsActiveSelf()) {
            continue;
        }
        Transform& place = card->GetTransform();
        // The resting place is noted before the card is moved. World positions are used because
        // star and card have different parents. A hidden card is passed over without using up a
        // source, so the next card still gets the first free star.
        flights.push_back({.card = card, .home = place.Position(), .scale = place.LocalScale()});
        place.SetPosition(sources[source]->GetTransform().Position());
        place.SetLocalScale(1);
        ++source;
    }
    // Hidden after the take-off places have been read, so the icon seems to leave its star rather
    // than to be copied.
    for (const Ref<UIHeroAbility>& source : sources) {
        source->Hide();
    }
    for (int i = 0; i < flights.Count(); ++i) {
        if (i > 0) {
            // Flights overlap, as each takes 0.6 s. Three cards start at 0, 0.33 and 0.66 s, and
            // the routine ends with the last start, while that card is still in the air.
            co_await Seconds(kFlyGap);
        }
        Transform& place = flights[i].card->GetTransform();
        place.TweenPosition(flights[i].home, 0.6f).SetEase(Ease::OutQuad);
        place.TweenScale(flights[i].scale, 0.6f).SetEase(Ease::OutQuad);
    }
}

Routine UIHeroInfoMenu::LevelUpgradeAnimation(float time, bool withArrow)
{
    if (withArrow) {
        Transform& arrow = levelArrowImage->GetTransform();
        const Vec3 home = arrow.LocalPosition();
        arrow.SetLocalPosition(home - Vec3(0, 0.6f, 0));
        levelArrowImage->SetAlpha(0);
        Show(levelArrowImage, true);
        arrow.TweenLocalY(home.y + 1, time * 0.7f);
        // With a time of 1 the arrow appears over 0.4 s and fades over the next 0.4 s, while its
        // climb takes 0.7 s. It is therefore clear again when it is put back and hidden.
        Sequence::Create(levelArrowImage.Get())
            .Append(levelArrowImage->TweenAlpha(1, time * 0.4f).SetEase(Ease::OutCirc))
            .Append(levelArrowImage->TweenAlpha(0, time * 0.4f).SetEase(Ease::InCirc))
            .OnComplete([this, &arrow, home] {
                arrow.SetLocalPosition(home);
                Show(levelArrowImage, false);
            });
    }
    // The text flashes to full opacity and returns to the alpha it had.
    const float alpha = levelText->Alpha();
    levelText->SetAlpha(1);
    levelText->TweenAlpha(alpha, time * 0.5f).SetEase(Ease::InCirc);
    Transform& level = levelText->GetTransform();
    Sequence::Create(levelText.Get())
        .Append(level.TweenScale(1.15f, time * 0.2f).SetEase(Ease::OutCirc))
        .Append(level.TweenScale(1, time * 0.33f).SetEase(Ease::InCirc));
    RefreshLevel();
    // Without the arrow the routine ends at once and leaves the text's tweens running.
    if (withArrow) {
        co_await Seconds(time * 0.6f);
    }
}

Routine UIHeroInfoMenu::HealthGainAnimation(float time)
{
    const float gain = hero->GetHealthUnscaled() - oldHealth;
    Show(healthGainText, true);
    healthGainText->SetText(fmt::format("+{}", static_cast<int>(gain)));
    Transform& gainPlace = healthGainText->GetTransform();
    const Vec3 home = gainPlace.LocalPosition();
    gainPlace.SetLocalPosition(home + Vec3(40, 0, 0));
    gainPlace.TweenLocalX(home.x, time * 0.2f).SetEase(Ease::OutCirc);
    healthGainText->SetAlpha(0);
    healthGainText->TweenAlpha(1, time * 0.2f).SetEase(Ease::OutCirc);

    const float duration = time * 0.8f;
    // The frame's length is taken once, so the number of steps is fixed at the start: at 60 frames
    // a second 0.8 s makes about 48, and slower frames later stretch the count.
    const float step = Time::Delta();
    Transform& heart = heartIcon->GetTransform();
    for (float t = 0; t < duration; t += step) {
        // Runs from 1 to just over the gain and drops the fraction. For a gain of 40, halfway
        // gives 1 + 39.35 * 0.5 = 20.675, shown as 20. The extra 0.35 lets the full 40 appear
        // shortly before the end.
        const int shown = static_cast<int>(1 + (gain + 0.35f - 1) * t / duration);
        RefreshHealthAmount(oldHealth + static_cast<float>(shown));
        healthGainText->SetText(fmt::format("+{}", shown));
        heart.SetLocalScale(1 + 0.3f * t / duration);
        co_await NextFrame();
    }
    // The count may stop short of the end, so the end is written as it is.
    RefreshHealthAmount(hero->GetHealthUnscaled());
    healthGainText->SetText(fmt::format("+{}", static_cast<int>(gain)));
    heart.TweenScale(1, time * 0.1f).SetEase(Ease::InCirc);
    healthGainText->TweenAlpha(0, time * 0.2f).SetEase(Ease::InCirc);
}

void UIHeroInfoMenu::RotateHeroToCam()
{
    // The rotator is stopped so that it does not turn the model against the tween. At the end it
    // is told to take up the new rotation, so that it goes on from there.
    heroRotator->StopRotation();
    skinHost->GetTransform().TweenLocalRotation(kFacing, 0.6f).SetEase(Ease::OutQuad).OnComplete([this] {
        heroRotator->UpdateCurrentRotation();
    });
}

Routine UIHeroInfoMenu::MasterSkinUnlock(float /*time*/)
{
    RotateHeroToCam();
    bool opened = false;
    // The flag can be caught by reference because it lives in the routine's own frame, which stays
    // in place while the routine waits for it.
    UnlockTheLock(0, [&opened] { opened = true; });
    co_await Until([&opened] { return opened; });
    co_await MasterSkinFlyInAnimation();
    // Raised once the model has landed in its new skin.
    EventUnlockedHeroMaterSkin.Raise(hero);
}

void UIHeroInfoMenu::UnlockTheLock(float /*time*/, std::function<void()> onAnimationEnd)
{
    lockImage->SetColor(Color::White);
    lockImage->GetTransform().SetLocalScale(1);
    lockSplited->GetObject().SetActive(true);
    lockSplited->SetLocalScale(1);
    Transform& top = lockTop->GetTransform();
    Transform& bottom = lockBottom->GetTransform();
    // In the canvas's units: the world's are far larger on a canvas that stands before a camera.
    const Vec3 topPosition = top.LocalPosition();
    // Place and rotation are noted while the pieces are at rest, so that the lock can be put
    // together again for the next hero.
    const Quat topRotation = top.LocalRotation();
    const Vec3 bottomPosition = bottom.LocalPosition();
    const Quat bottomRotation = bottom.LocalRotation();

    // From the half opacity of a locked skin to full.
    masterSkinImage->TweenAlpha(1, 0.5f);
    AudioManager::PlayAtPosition(AudioPlace::UI_Boss_Chest_Open, SoundPlace(*this));

    Sequence::Create(this)
        .Append(lockImage->GetTransform().TweenScale(1.3f, 0.25f).SetEase(Ease::InBack))
        .Join(lockImage->TweenAlpha(0, 0.3f))
        .Join(lockSplited->TweenScale(1.3f, 0.3f).SetEase(Ease::InBack))
        .Append(top.TweenLocalX(topPosition.x + 15, 0.4f).SetEase(Ease::OutSine))
        .Join(top.TweenLocalY(topPosition.y - 50, 0.3f).SetEase(Ease::InBack))
        .Join(top.TweenLocalRotation(FromEuler({0, 0, -120}), 0.3f).SetEase(Ease::OutSine))
        .Join(lockTop->TweenAlpha(0, 0.4f))
        .Join(bottom.TweenLocalX(bottomPosition.x - 15, 0.4f).SetEase(Ease::OutSine))
        .Join(bottom.TweenLocalRotation(FromEuler({0, 0, 120}), 0.3f).SetEase(Ease::OutSine))
        .Join(bottom.TweenLocalY(bottomPosition.y - 50, 0.3f).SetEase(Ease::InBack))
        .Join(lockBottom->TweenAlpha(0, 0.4f))
        .OnComplete([this, &top, &bottom, topPosition, topRotation, bottomPosition, bottomRotation,
                     onAnimationEnd = std::move(onAnimationEnd)] {
            lockSplited->GetObject().SetActive(false);
            lockSplited->SetLocalScale(1);
            top.SetLocalPose(topPosition, topRotation);
            bottom.SetLocalPose(bottomPosition, bottomRotation);
            // Called without a check, so the callback must not be empty. The lock image is still
            // swollen and clear at this point; ResetAnimationObjects makes it whole.
            onAnimationEnd();
        });
}

Routine UIHeroInfoMenu::MasterSkinFlyInAnimation()
{
    Transform& model = skinHost->GetTransform();
    const Vec3 startPosition = targetSkinPosition->Position();
    constexpr float startScale = 0.2f;
    // The model's own place and size are noted before it is moved, as they are where the flight
    // has to end.
    const Vec3 endPosition = model.Position();
    const Vec3 endScale = model.LocalScale();
    co_await Seconds(0.3f);

    model.TweenScale(endScale * 0.3f, 0.22f).SetEase(Ease::Linear);
    co_await Seconds(0.22f);

    // The model is taken far out of view for the change of skin, so the swap is not seen. It
    // spends 0.1 s there while the icon fades and its panel begins to shrink.
    model.SetPosition({-1000, 0, 0});
    model.SetLocalScale(1);
    SetHeroSkin(hero->CurrentSkin(), skinHost);
    masterSkinImage->TweenAlpha(0, 0.3f);
    masterSkinPanel->GetTransform().TweenScale(0, 0.33f).SetEase(Ease::OutSine);
    co_await Seconds(0.1f);

    model.SetPosition(startPosition);
    // From the icon at 0.2 the model grows to 1.1 of its own size as it lands, then settles to
    // exactly that size over the last 0.3 s.
    model.SetLocalScale(startScale);
    model.SetLocalRotation(kFacing);
    model.TweenX(endPosition.x, 0.3f);
    model.TweenY(endPosition.y, 0.3f).SetEase(Ease::OutBack);
    model.TweenZ(endPosition.z, 0.3f).SetEase(Ease::OutBack);
    model.TweenScale(endScale * 1.1f, 0.3f).SetEase(Ease::OutBack);
    AudioManager::PlayAtPosition(AudioPlace::UI_Result_MoneyFall, SoundPlace(*this));
    co_await Seconds(0.3f);

    model.TweenScale(endScale, 0.3f).SetEase(Ease::Linear);
    co_await Seconds(0.3f);
}

void UIHeroInfoMenu::ShowUnlockProcess(bool firstTime)
{
    if (firstTime) {
        UpdateArrows(false, false);
    }
    OnboardingMasterSkinAnimation(firstTime, [this] { EventAnimationEnded.Raise(); });
}

// Shows the master skin as a promise: it stands in for the model, turns to the camera, flies into
// its icon and is locked there, and the usual model pops up again. The hidden groups then fade in,
// the tutorial's on the first time and the others later.
void UIHeroInfoMenu::OnboardingMasterSkinAnimation(bool firstTime, std::function<void()> eventAnimationEnded)
{
    // The icon's place, the model's size and the image's alpha are read before the start pose
    // below overwrites them, because the sequence tweens back to them.
    const Vec2 iconHome = masterSkinIconPanel->AnchoredPosition();
    Transform& model = skinHost->GetTransform();
    const Vec3 modelScale = model.LocalScale();
    const float imageAlpha = masterSkinImage->Alpha();
    Transform& master = masterSkinHost->GetTransform();
    Transform& panel = masterSkinPanel->GetTransform();

    skinHost->GetObject().SetActive(false);
    model.SetLocalScale(0.3f);
    masterSkinHost->GetObject().SetActive(true);
    SetHeroSkin(hero->MasterSkin(), masterSkinHost);
    // Starts half a turn away from the camera, so that the first tween can turn it round.
    master.SetLocalEuler({0, -180, 0});
    masterSkinIconPanel->SetAnchoredPosition(iconHome - Vec2(400, 0));
    masterSkinImage->SetColor(Color::White.WithAlpha(0));
    lockImage->SetColor(Color::White.WithAlpha(0));
    // The lock begins large and clear and closes down onto the icon.
    lockImage->GetTransform().SetLocalScale(1.3f);
    upgradePanelCanvasGroup->SetAlpha(0);
    for (const Ref<CanvasGroup>& group : allOtherUICanvases) {
        HideGroup(*group);
    }

    Sequence sequence = Sequence::Create(this)
                            .Append(master.TweenLocalRotation(kFacing, 0.6f).SetEase(Ease::OutQuad))
                            .AppendPause(1)
                            .Append(master.TweenScale(1.1f, 0.1f).SetEase(Ease::OutBack))
                            .AppendCallback([this] {
                                AudioManager::PlayAtPosition(AudioPlace::UI_Result_MoneyFall, SoundPlace(*this));
                            });
    const Vec3 target = targetSkinPosition->Position();
    sequence.Append(master.TweenX(target.x, 0.3f))
        .Join(master.TweenY(target.y, 0.3f).SetEase(Ease::OutBack))
        .Join(master.TweenZ(target.z, 0.3f).SetEase(Ease::OutBack))
        .Join(master.TweenScale(0.2f, 0.4f).SetEase(Ease::InOutSine).OnComplete([this] {
            masterSkinHost->GetObject().SetActive(false);
        }))
        .Join(masterSkinIconPanel->TweenAnchoredPosition(iconHome, 0.25f).SetEase(Ease::OutSine))
        .AppendPause(0.1f)
        .Join(masterSkinImage->TweenAlpha(imageAlpha, 0.3f))
        .Join(panel.TweenScale(0.75f, 0.1f).SetEase(Ease::OutSine).OnComplete([&panel] {
            // Started from the callback and not part of the sequence, so nothing waits for its 0.7
            // s.
            panel.TweenScale(1, 0.7f).SetEase(Ease::OutElastic);
        }))
        .Append(lockImage->TweenAlpha(1, 0.3f))
        .Join(lockImage->GetTransform().TweenScale(1, 0.3f))
        .Join(model.TweenScale(modelScale, 0.5f).SetEase(Ease::OutElastic, 1, 1).OnStart([this] {
            skinHost->GetObject().SetActive(true);
        }))
        .Append(upgradePanelCanvasGroup->TweenAlpha(1, 0.5f))
        .AppendPause(0.25f);
    // A reference to one of the page's own lists. The callback below keeps it after this method
    // has returned, which a local copy would not survive.
    const List<Ref<CanvasGroup>>& groups = firstTime ? tutorialUICanvases : allOtherUICanvases;
    // HideGroup switched the groups off, so they have to be on before their fades begin.
    sequence = sequence.AppendCallback([&groups] {
        for (const Ref<CanvasGroup>& group : groups) {
            group->GetObject().SetActive(true);
        }
    });
    bool first = true;
    for (const Ref<CanvasGroup>& group : groups) {
        const Tween fade = group->TweenAlpha(1, 0.5f);
        // The first fade opens a new step and the rest join it, so the groups appear together in
        // 0.5 s. An empty list adds no step, and the closing callback still follows.
        sequence = first ? sequence.Append(fade) : sequence.Join(fade);
        first = false;
    }
    sequence.AppendCallback(std::move(eventAnimationEnded));
}

}  // namespace nightjar
