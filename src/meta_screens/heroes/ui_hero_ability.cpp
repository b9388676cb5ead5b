/*
 * Shows one hero ability as locked or taken, and plays the change from one to the other. Build
 * sets the whole widget at once and remembers whether the ability is a weapon; AnimateActivation
 * relies on that when it swaps the background. The tick, locked dummy and description are
 * optional, and each is skipped when absent.
 */
#include "meta_screens/heroes/ui_hero_ability.h"

#include "engine/content/type.h"
#include "engine/text/strings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "meta/heroes/hero_ability.h"

namespace nightjar {

NIGHTJAR_CLASS(UIHeroAbility);

namespace {

// Shares of the show's time.
constexpr float kDummyFade = 0.5f;
constexpr float kBeforeTick = 0.33f;
constexpr float kTickGrow = 0.33f;
constexpr float kTickFrom = 0.8f;

}  // namespace

void UIHeroAbility::Describe(Type<UIHeroAbility>& type)
{
    type.Field("backgroundImage", &UIHeroAbility::backgroundImage).Required();
    type.Field("iconImage", &UIHeroAbility::iconImage).Required();
    type.Field("tickImage", &UIHeroAbility::tickImage);
    type.Field("lockedDummyImage", &UIHeroAbility::lockedDummyImage);
    type.Field("descriptionText", &UIHeroAbility::descriptionText);
    type.Field("lockedBackgroundSprite", &UIHeroAbility::lockedBackgroundSprite).Required();
    type.Field("perkBackgroundSprite", &UIHeroAbility::perkBackgroundSprite).Required();
    type.Field("weaponBackgroundSprite", &UIHeroAbility::weaponBackgroundSprite).Required();
}

void UIHeroAbility::OnWake()
{
    if (lockedDummyImage) {
        // Keeps the dummy's original alpha. AnimateActivation fades it to 0, and Build needs this
        // value to restore it.
        lockedDummyAlpha = lockedDummyImage->Alpha();
    }
}

void UIHeroAbility::Build(const HeroAbility* ability, bool taken)
{
    hasAbility = ability != nullptr;
    // No ability means an empty slot: the widget is switched off and its old contents stay.
    if (!ability) {
        Hide();
        return;
    }
    // Must be set before SwitchBackground, which reads it.
    isWeapon = ability->IsWeapon();
    GetObject().SetActive(true);
    SwitchBackground(taken);
    iconImage->SetSprite(ability->HeroMenuWidgetIcon());
    if (lockedDummyImage) {
        lockedDummyImage->GetObject().SetActive(!taken);
        lockedDummyImage->SetAlpha(lockedDummyAlpha);
    }
    if (tickImage) {
        tickImage->SetEnabled(taken);
    }
    if (descriptionText) {
        descriptionText->SetText(Substitute(ability->HeroMenuDescription(), ability->GetAbilityVauleText()));
    }
}

// Locked comes first: a weapon not yet taken still gets the locked sprite.
void UIHeroAbility::SwitchBackground(bool taken)
{
    backgroundImage->SetSprite(!taken     ? lockedBackgroundSprite
                               : isWeapon ? weaponBackgroundSprite
                                          : perkBackgroundSprite);
}

Routine UIHeroAbility::AnimateActivation(float time)
{
    SwitchBackground(true);
    if (lockedDummyImage) {
        // The dummy is left active at alpha 0 afterwards; the next Build sets both again.
        lockedDummyImage->GetObject().SetActive(true);
        lockedDummyImage->TweenAlpha(0, kDummyFade * time);
    }
    co_await Seconds(kBeforeTick * time);
    if (tickImage) {
        tickImage->SetEnabled(true);
        tickImage->GetTransform().SetLocalScale(kTickFrom);
        tickImage->GetTransform().TweenScale(1, kTickGrow * time).SetEase(Ease::OutBack);
    }
}

void UIHeroAbility::Hide()
{
    GetObject().SetActive(false);
}

}  // namespace nightjar
