/*
 * Fills a hero card from a HeroSO and a coin count. UIHeroInfoWidget::Build pulls all it needs
 * from the hero, sets up the upgrade button, then walks the star row of the hero's current page
 * and hands each star its state and ability. A star draws itself in two steps, the star picture
 * through BuildBasic and the reward card through EnableAbility or DisableAbility. Nothing here
 * watches the hero or the balance, so Build has to be called again after either changes.
 */
#include "meta_screens/heroes/ui_hero_info_widget.h"

#include "engine/content/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/heroes/hero_so.h"
#include "services/localisation/localized_string.h"
#include "ui/widgets/ui_button.h"
#include "units/skins/skin_host.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(UIHeroInfoStar);
NIGHTJAR_CLASS(UIHeroInfoWidget);

namespace {

// The widget passes this as the type of each ability it shows, since EnableAbility writes the type
// line whatever it gets.
constexpr std::string_view kNoType = "no type!";

// Puts `value` in place of the first "{0}"; the 3 is the length of that mark. "Heals {0} HP" with
// "15" becomes "Heals 15 HP". Text without the mark comes back unchanged, an empty value just cuts
// the mark out, and a second "{0}" would stay.
std::string WithValue(std::string text, const std::string& value)
{
    if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, value);
    }
    return text;
}

}  // namespace

// The required references are used by the build methods without a null check. The colours may be
// left out and then stay white.
void UIHeroInfoStar::Describe(Type<UIHeroInfoStar>& type)
{
    type.Field("starImage", &UIHeroInfoStar::starImage).Required();
    type.Field("cardRT", &UIHeroInfoStar::cardRT).Required();
    type.Field("activatedVisualsRT", &UIHeroInfoStar::activatedVisualsRT).Required();
    type.Field("rewardTypeText", &UIHeroInfoStar::rewardTypeText).Required();
    type.Field("rewardDescriptionText", &UIHeroInfoStar::rewardDescriptionText).Required();
    type.Field("rewardImage", &UIHeroInfoStar::rewardImage).Required();
    type.Field("emptyStar", &UIHeroInfoStar::emptyStar).Required();
    type.Field("chosenStar", &UIHeroInfoStar::chosenStar).Required();
    type.Field("takenTextColor", &UIHeroInfoStar::takenTextColor);
    type.Field("lockedTextColor", &UIHeroInfoStar::lockedTextColor);
    type.Field("takenSpriteColor", &UIHeroInfoStar::takenSpriteColor);
    type.Field("lockedSpriteColor", &UIHeroInfoStar::lockedSpriteColor);
}

// For a star that has no reward to show: the picture is set and the card is hidden.
void UIHeroInfoStar::Build(bool taken)
{
    BuildBasic(taken);
    DisableAbility();
}

// The description comes as an id and is resolved through LocalizedString here, because
// EnableAbility expects ready text.
void UIHeroInfoStar::Build(bool taken, const std::string& type, const std::string& descriptionId,
                           int /*abilityParameter*/, Ref<Sprite> rewardSprite)
{
    BuildBasic(taken);
    EnableAbility(taken, type, LocalizedString(descriptionId, descriptionId).Value(), 0, rewardSprite);
}

void UIHeroInfoStar::BuildBasic(bool taken)
{
    starImage->SetSprite(taken ? chosenStar : emptyStar);
}

// Locked stars show their card too: `taken` decides just the extra visuals and the colours. The
// card is switched on explicitly because an earlier DisableAbility may have hidden it when the
// same star showed another hero.
void UIHeroInfoStar::EnableAbility(bool taken, const std::string& type, const std::string& description,
                                   int abilityParameter, Ref<Sprite> rewardSprite)
{
    cardRT->GetObject().SetActive(true);
    activatedVisualsRT->GetObject().SetActive(taken);
    const Color textColor = taken ? takenTextColor : lockedTextColor;
    rewardTypeText->SetText(type);
    rewardTypeText->SetColor(textColor);
    // A parameter of 0 turns into an empty string, so a "{0}" still in the text is removed rather
    // than shown as "0".
    rewardDescriptionText->SetText(
        WithValue(description, abilityParameter != 0 ? std::to_string(abilityParameter) : std::string()));
    rewardDescriptionText->SetColor(textColor);
    rewardImage->SetSprite(rewardSprite);
    // Has to follow SetSprite, as the native size is that of the sprite now set.
    rewardImage->SetNativeSize();
    rewardImage->SetColor(taken ? takenSpriteColor : lockedSpriteColor);
}

// Hides the reward card alone; the star picture stays as BuildBasic left it.
void UIHeroInfoStar::DisableAbility()
{
    cardRT->GetObject().SetActive(false);
}

void UIHeroInfoWidget::Describe(Type<UIHeroInfoWidget>& type)
{
    type.Field("heroNameText", &UIHeroInfoWidget::heroNameText).Required();
    type.Field("heroHPText", &UIHeroInfoWidget::heroHPText).Required();
    type.Field("starsWidget", &UIHeroInfoWidget::starsWidget).Required();
    type.Field("starsMasterWidget", &UIHeroInfoWidget::starsMasterWidget).Required();
    // These lists are not required: Build loops over what is there, so a shorter or empty list
    // shows fewer entries.
    type.Field("stars", &UIHeroInfoWidget::stars);
    type.Field("starsMaster", &UIHeroInfoWidget::starsMaster);
    type.Field("takenAbilitiesRT", &UIHeroInfoWidget::takenAbilitiesRT);
    type.Field("takenAbilityIcons", &UIHeroInfoWidget::takenAbilityIcons);
    type.Field("takenAbilityTexts", &UIHeroInfoWidget::takenAbilityTexts);
    type.Field("skinHost", &UIHeroInfoWidget::skinHost).Required();
    type.Field("heroMasterIcon", &UIHeroInfoWidget::heroMasterIcon).Required();
    type.Field("upgradeButton", &UIHeroInfoWidget::upgradeButton).Required();
    type.Field("upgradeButtonBG", &UIHeroInfoWidget::upgradeButtonBG).Required();
    type.Field("upgradeButtonText", &UIHeroInfoWidget::upgradeButtonText).Required();
    type.Field("buttonLockedSprite", &UIHeroInfoWidget::buttonLockedSprite).Required();
    type.Field("buttonAvailableSprite", &UIHeroInfoWidget::buttonAvailableSprite).Required();
    type.Field("buttonMasterSprite", &UIHeroInfoWidget::buttonMasterSprite).Required();
    type.Field("lockedButtonTextColor", &UIHeroInfoWidget::lockedButtonTextColor);
    type.Field("availableButtonTextColor", &UIHeroInfoWidget::availableButtonTextColor);
    type.Method("Upgrade", &UIHeroInfoWidget::Upgrade);
}

// `shownHero` must not be null, as it is read at once. `coins` is compared and displayed but not
// spent here; a press merely raises EventUpgradePressed. The same widget can be built again for
// another hero, so each part is switched both on and off.
void UIHeroInfoWidget::Build(Ref<HeroSO> shownHero, int coins)
{
    hero = shownHero;
    const HeroSO::StarsPage page = hero->GetStarsRemainder();
    heroNameText->SetText(hero->HeroName());
    // The cast drops the fraction: a health of 149.9 is shown as 149.
    heroHPText->SetText(std::to_string(static_cast<int>(hero->GetHealthUnscaled())));

    const int price = hero->GetUpgradeCost();
    // A cost of 0 means there is nothing to buy, so the button is hidden and its look can stay
    // stale until a later Build shows it again.
    upgradeButton->GetObject().SetActive(price != 0);
    if (price != 0) {
        // The escaped backslash prints as one: 30 coins against a price of 50 read "30\50".
        upgradeButtonText->SetText(fmt::format("{}\\{}", coins, price));
        // Having exactly the price is enough. The page matters just for the affordable picture; a
        // button that can't be paid for looks the same on both pages.
        const bool affordable = coins >= price;
        if (affordable) {
            upgradeButtonBG->SetSprite(page.page2 ? buttonMasterSprite : buttonAvailableSprite);
        } else {
            upgradeButtonBG->SetSprite(buttonLockedSprite);
        }
        upgradeButtonText->SetColor(affordable ? availableButtonTextColor : lockedButtonTextColor);
        upgradeButton->SetInteractable(affordable);
        upgradeButton->autoScale = affordable;
        upgradeButton->UpdateButton();
    }

    // One of the two rows is visible at a time, and only that one is filled below; the hidden row
    // keeps its old content.
    starsWidget->SetActive(!page.page2);
    starsMasterWidget->SetActive(page.page2);
    const List<Ref<UIHeroInfoStar>>& row = page.page2 ? starsMaster : stars;
    for (int i = 0; i < row.Count(); ++i) {
        // `starsRemainder` counts the stars taken on this page: with 2, the stars at index 0 and 1
        // are taken and the rest are locked.
        const bool taken = i < page.starsRemainder;
        // Abilities are numbered from 1 while the row counts from 0. The second page continues
        // after the first: if starsToNewPage were 5, its first star would ask for ability 6. A
        // null answer means that the star gives no ability, and its card is hidden.
        const HeroAbility* ability = hero->GetAbility(page.page2 ? i + HeroSO::starsToNewPage + 1 : i + 1);
        row[i]->BuildBasic(taken);
        if (ability) {
            // The value is already put into the description here, which is why the parameter
            // passed on is 0.
            row[i]->EnableAbility(taken, std::string(kNoType),
                                  WithValue(ability->HeroMenuDescription(), ability->GetAbilityVauleText()), 0,
                                  ability->HeroMenuWidgetIcon());
        } else {
            row[i]->DisableAbility();
        }
    }

    // Hide all entries first, or those of a hero shown before would remain when this one has fewer
    // abilities or is on the first page.
    for (const Ref<Rectangle>& entry : takenAbilitiesRT) {
        entry->GetObject().SetActive(false);
    }
    if (page.page2) {
        const List<HeroAbility> firstPage = hero->GetPage1Abilities();
        // Abilities beyond the number of entries are left out. Icons and texts are separate lists
        // that may be shorter than the entries, hence the index checks.
        for (int i = 0; i < firstPage.Count() && i < takenAbilitiesRT.Count(); ++i) {
            takenAbilitiesRT[i]->GetObject().SetActive(true);
            if (takenAbilityIcons.HasIndex(i)) {
                takenAbilityIcons[i]->SetSprite(firstPage[i].HeroMenuWidgetIcon());
                takenAbilityIcons[i]->SetNativeSize();
            }
            if (takenAbilityTexts.HasIndex(i)) {
                takenAbilityTexts[i]->SetText(
                    WithValue(firstPage[i].HeroMenuDescription(), firstPage[i].GetAbilityVauleText()));
            }
        }
    }

    hero->CurrentSkin().SetWithoutWeapon(skinHost);
    heroMasterIcon->SetSprite(hero->MasterSkinSprite());
}

}  // namespace nightjar
