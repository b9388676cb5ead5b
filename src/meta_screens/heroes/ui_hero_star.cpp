/*
 * Draws one star as empty, full or master, and can play its activation with a glow image lent by
 * the caller. The picture and the optional ability are handled apart, so a star without a place
 * for the ability still works.
 */
#include "meta_screens/heroes/ui_hero_star.h"

#include "engine/content/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "meta_screens/heroes/ui_hero_ability.h"

namespace nightjar {

NIGHTJAR_CLASS(UIHeroStar);

namespace {

// Shares of the show's time.
constexpr float kFadeIn = 0.1f;
constexpr float kGrow = 0.3f;
constexpr float kSettle = 0.5f;
constexpr float kFadeOut = 0.7f;
constexpr float kBeforeAbility = 0.15f;

constexpr float kEffectAlpha = 0.5f;
constexpr float kEffectFrom = 0.6f;
constexpr float kEffectTo = 1.5f;

}  // namespace

void UIHeroStar::Describe(Type<UIHeroStar>& type)
{
    type.Field("uiAbility", &UIHeroStar::uiAbility);
    type.Field("starImage", &UIHeroStar::starImage).Required();
    type.Field("empty", &UIHeroStar::empty).Required();
    type.Field("full", &UIHeroStar::full).Required();
    type.Field("masterFull", &UIHeroStar::masterFull).Required();
}

void UIHeroStar::Build(bool isFilled, bool isMaster, const HeroAbility* ability)
{
    BuildImage(isFilled, isMaster);
    if (uiAbility) {
        uiAbility->Build(ability, isFilled);
    }
}

void UIHeroStar::BuildImage(bool isFilled, bool isMaster)
{
    // An unfilled star looks the same on both pages, as `isMaster` counts only for a filled one.
    starImage->SetSprite(!isFilled ? empty : isMaster ? masterFull : full);
}

// The phases overlap. With `time` 2 the picture changes at 0.6 s, the ability starts at 0.9 s and
// the glow is gone at 2 s.
Routine UIHeroStar::ActivateWithAnim(bool isFilled, bool isMaster, Ref<Image> effectPluck, float time)
{
    Transform& effect = effectPluck->GetTransform();
    effect.SetPosition(GetTransform().Position());
    effectPluck->GetObject().SetActive(true);
    effectPluck->SetColor(Color::White.WithAlpha(kEffectAlpha));
    effectPluck->TweenAlpha(1, kFadeIn * time);
    effect.SetLocalScale(kEffectFrom);
    effect.TweenScale(kEffectTo, kGrow * time).SetEase(Ease::OutCirc);
    co_await Seconds(kGrow * time);

    effect.TweenScale(1, kSettle * time).SetEase(Ease::OutSine);
    // The picture is swapped when the glow is at its largest.
    BuildImage(isFilled, isMaster);
    effectPluck->TweenAlpha(0, kFadeOut * time).SetEase(Ease::InCirc);
    // The routine ends here while the glow is still fading, so a caller that awaits it must not
    // expect `effectPluck` to be free yet.
    if (!uiAbility) {
        co_return;
    }
    co_await Seconds(kBeforeAbility * time);
    co_await uiAbility->AnimateActivation(time);
}

}  // namespace nightjar
