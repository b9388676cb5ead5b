/*
 * Draws one hero's card as locked or won and plays the breaking of its lock. Build stores the hero
 * and wires the tap, and has to run first because the refreshes read that hero. RefreshVisual then
 * picks the look, with the background taken by rarity and selection. For the show of a new hero,
 * LockItem puts the card back under its lock and the UnlockAnimation routine breaks it, then
 * presses the card. Both work on the same images as the refreshes, so the animation puts the lock
 * and its pieces back in their resting state when it ends.
 */
#include "meta_screens/heroes/ui_hero_choose_element.h"

#include "engine/base/enum_names.h"
#include "engine/content/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "levels/tutorial/onboarding_clicker_helper.h"
#include "meta_screens/heroes/ui_hero_star.h"
#include "ui/shell/interface_sound.h"
#include "ui/widgets/ui_button.h"

#include <fmt/format.h>

#include <stdexcept>

namespace nightjar {

NIGHTJAR_CLASS(UIHeroChooseElement);

namespace {

// The lock breaking, in seconds.
constexpr float kLockGrowTime = 0.25f;
constexpr float kLockFadeTime = 0.3f;
constexpr float kLockGrowTo = 1.3f;
constexpr float kPieceDriftTime = 0.4f;
constexpr float kPieceDrift = 15;
constexpr float kPieceFallTime = 0.3f;
constexpr float kPieceFall = 50;
constexpr float kPieceTurnTime = 0.3f;
constexpr float kPieceTurn = 120;  // degrees
constexpr float kPieceFadeTime = 0.4f;
constexpr float kRevealTime = 0.15f;

// The press for show.
constexpr float kHintTime = 0.33f;
constexpr float kBeforePress = 0.1f;
constexpr float kHeldFor = 0.4f;

void Show(const Ref<Image>& image, bool shown)
{
    image->GetObject().SetActive(shown);
}

}  // namespace

void UIHeroChooseElement::Describe(Type<UIHeroChooseElement>& type)
{
    type.Field("lockedColor", &UIHeroChooseElement::lockedColor);
    type.Field("stars", &UIHeroChooseElement::stars);
    type.Field("bgImage", &UIHeroChooseElement::bgImage).Required();
    type.Field("heroImage", &UIHeroChooseElement::heroImage).Required();
    type.Field("lockImage", &UIHeroChooseElement::lockImage).Required();
    type.Field("notifyImage", &UIHeroChooseElement::notifyImage).Required();
    type.Field("blickImage", &UIHeroChooseElement::blickImage).Required();
    type.Field("nameText", &UIHeroChooseElement::nameText).Required();
    type.Field("chooseButton", &UIHeroChooseElement::chooseButton).Required();
    // Neither sprite table is marked Required; the Check rule goes through them entry by entry
    // instead.
    type.Field("unselectedBackgroundSprite", &UIHeroChooseElement::unselectedBackgroundSprite);
    type.Field("selectedBackgroundSprite", &UIHeroChooseElement::selectedBackgroundSprite);
    type.Field("lockSplited", &UIHeroChooseElement::lockSplited).Required();
    type.Field("lockTop", &UIHeroChooseElement::lockTop).Required();
    type.Field("lockBottom", &UIHeroChooseElement::lockBottom).Required();
    type.Rule(&UIHeroChooseElement::Check);
}

void UIHeroChooseElement::Check(Complaints& complaints) const
{
    for (const Enumerator& rarity : EnumeratorsOf<HeroSO::RarityType>()) {
        for (const auto& [table, name] : {std::pair(&unselectedBackgroundSprite, "unselectedBackgroundSprite"),
                                          {&selectedBackgroundSprite, "selectedBackgroundSprite"}}) {
            const auto found = table->find(static_cast<HeroSO::RarityType>(rarity.value));
            // An entry with an empty sprite counts as missing too: GetUnlockedBackground throws
            // just for an absent key and would hand an empty sprite on.
            if (found == table->end() || !found->second) {
                complaints.push_back(fmt::format("{} has no sprite for {}", name, rarity.name));
            }
        }
    }
}

Rectangle& UIHeroChooseElement::GetRectangle() const
{
    return Rectangle::Of(*this);
}

void UIHeroChooseElement::Build(int index, Ref<HeroSO> shownHero)
{
    // The hero must not be none, as he is read at once. Clearing the button's clicks keeps a
    // second Build from choosing him twice per tap.
    elementIndex = index;
    hero = shownHero;
    nameText->SetText(hero->HeroName());
    heroImage->SetSprite(hero->CurrentSkinSprite());
    chooseButton->EventClick.Clear();
    chooseButton->EventClick.Add(this, &UIHeroChooseElement::Choose);
}

void UIHeroChooseElement::Choose()
{
    EventChosen.Raise(hero);
}

void UIHeroChooseElement::RefreshVisual(bool selected, bool notified)
{
    RefreshVisual(!hero->IsUnlocked(), selected, notified);
}

void UIHeroChooseElement::RefreshVisual(bool isLocked, bool selected, bool notified)
{
    // A locked card leaves early: its background image is switched off, its stars are hidden and
    // the hero is tinted. Whatever was passed as selected or notified has no effect here.
    if (isLocked) {
        SetNotify(false);
        bgImage->SetEnabled(false);
        Show(lockImage, true);
        heroImage->SetColor(lockedColor);
        for (const Ref<UIHeroStar>& star : stars) {
            star->GetObject().SetActive(false);
        }
        return;
    }
    SetNotify(notified);
    bgImage->SetEnabled(true);
    bgImage->SetSprite(GetUnlockedBackground(hero->Rarity(), selected));
    Show(lockImage, false);
    heroImage->SetColor(Color::White);
    const HeroSO::StarsPage page = hero->GetStarsRemainder();
    for (int i = 0; i < stars.Count(); ++i) {
        stars[i]->GetObject().SetActive(true);
        // On page two the whole row stays active and the lit stars take the second look. With
        // page2 and a remainder of 2, stars 0 and 1 get (true, true) and the rest (true, false);
        // on page one with a remainder of 2 they get (true, false) and the rest (false, false).
        const bool lit = i < page.starsRemainder;
        stars[i]->Build(page.page2 || lit, page.page2 && lit, nullptr);
    }
    heroImage->SetSprite(hero->CurrentSkinSprite());
}

Ref<Sprite> UIHeroChooseElement::GetUnlockedBackground(HeroSO::RarityType rarity, bool selected) const
{
    const auto& sprites = selected ? selectedBackgroundSprite : unselectedBackgroundSprite;
    const auto found = sprites.find(rarity);
    if (found == sprites.end()) {
        throw std::out_of_range("No sprite for that rarity!");
    }
    return found->second;
}

void UIHeroChooseElement::SetNotify(bool isNotified)
{
    Show(notifyImage, isNotified);
    Show(blickImage, isNotified);
    chooseButton->autoScale = isNotified;
    if (!isNotified) {
        // Clearing autoScale is not relied on alone: routines the button is already running are
        // stopped as well.
        chooseButton->StopRoutines();
        return;
    }
    chooseButton->autoScaleTime = bounceTime;
    // The division and the product cancel out, so the offset is the card's index: card 3 gives 3 /
    // 5 * 5 = 3, and neighbouring cards get offsets one apart.
    chooseButton->autoScaleOffset = static_cast<float>(elementIndex) / bounceTime * bounceTime;
}

void UIHeroChooseElement::LockItem()
{
    // The three-argument overload forces the locked look, because asking the hero himself would
    // draw him unlocked once he is won.
    RefreshVisual(true, false, false);
    lockImage->SetColor(Color::White);
    lockImage->GetTransform().SetLocalScale(1);
    Show(lockImage, true);
    lockSplited->GetObject().SetActive(true);
}

void UIHeroChooseElement::UnlockAnimation(const std::function<void()>& eventAnimationEnded)
{
    Transform& lock = lockImage->GetTransform();
    Transform& top = lockTop->GetTransform();
    Transform& bottom = lockBottom->GetTransform();

    bgImage->SetEnabled(true);
    // The background starts clear and fades in while the pieces fall. The refreshes do not touch
    // its alpha, so that fade is what brings it back to 1.
    bgImage->SetColor(Color::White.WithAlpha(0));
    lockImage->SetColor(Color::White);
    lock.SetLocalScale(1);
    lockSplited->GetObject().SetActive(true);
    lockSplited->SetLocalScale(1);
    // Read before the tweens move the pieces, so that the closing callback can put both back.
    const Vec3 topStart = top.LocalPosition();
    const Vec3 bottomStart = bottom.LocalPosition();
    PlayInterfaceSound(AudioPlace::UI_Boss_Chest_Open);
    sequence.Kill();
    sequence = Sequence::Create(this);

    // The lock swells and fades while the split lock under it swells to the same size. The group
    // lasts as long as its longest tween, 0.3 s, and the pieces part after that.
    sequence.Append(lock.TweenScale(kLockGrowTo, kLockGrowTime).SetEase(Ease::InBack));
    sequence.Join(lockImage->TweenAlpha(0, kLockFadeTime));
    sequence.Join(lockSplited->TweenScale(kLockGrowTo, kLockFadeTime).SetEase(Ease::InBack));

    // The pieces fly apart; the bottom one goes from where the top one started.
    sequence.Append(top.TweenLocalX(topStart.x + kPieceDrift, kPieceDriftTime).SetEase(Ease::OutSine));
    sequence.Join(top.TweenLocalY(topStart.y - kPieceFall, kPieceFallTime).SetEase(Ease::InBack));
    sequence.Join(top.TweenFullLocalEuler({0, 0, -kPieceTurn}, kPieceTurnTime).SetEase(Ease::OutSine));
    sequence.Join(lockTop->TweenAlpha(0, kPieceFadeTime));
    sequence.Join(bottom.TweenLocalX(topStart.x - kPieceDrift, kPieceDriftTime).SetEase(Ease::OutSine));
    sequence.Join(bottom.TweenFullLocalEuler({0, 0, kPieceTurn}, kPieceTurnTime).SetEase(Ease::OutSine));
    sequence.Join(bottom.TweenLocalY(topStart.y - kPieceFall, kPieceFallTime).SetEase(Ease::InBack));
    sequence.Join(lockBottom->TweenAlpha(0, kPieceFadeTime));
    sequence.Join(bgImage->TweenAlpha(1, kRevealTime));
    sequence.Join(heroImage->TweenColor(Color::White, kRevealTime));

    sequence.AppendCallback([this, topStart, bottomStart, eventAnimationEnded] {
        Show(lockImage, false);
        lockImage->SetColor(Color::White);
        lockImage->GetTransform().SetLocalScale(1);
        lockSplited->GetObject().SetActive(false);
        lockSplited->SetLocalScale(1);
        // The empty rotation turns the pieces back to none rather than to a stored angle, so they
        // have to be authored unturned.
        lockTop->GetTransform().SetLocalPose(topStart, {});
        lockBottom->GetTransform().SetLocalPose(bottomStart, {});
        lockTop->SetColor(Color::White);
        lockBottom->SetColor(Color::White);
        if (eventAnimationEnded) {
            eventAnimationEnded();
        }
    });
}

Routine UIHeroChooseElement::UnlockAnimation()
{
    // The flag is shared because both the waiting routine and the sequence's callback hold it, and
    // either may be gone before the other.
    auto ended = std::make_shared<bool>(false);
    UnlockAnimation([ended] { *ended = true; });
    co_await Until([ended] { return *ended; });
    co_await PressTheButton();
}

Routine UIHeroChooseElement::PressTheButton()
{
    // The helper is optional; without it the button still goes down after 0.1 s and is held for
    // 0.4 s.
    if (const Ref<OnboardingClickerHelper> helper = OnboardingClickerHelper::Instance()) {
        helper->ShowHelper(GetRectangle(), kHintTime);
    }
    co_await Seconds(kBeforePress);
    chooseButton->Press();
    co_await Seconds(kHeldFor);
    chooseButton->Release();
}

}  // namespace nightjar
