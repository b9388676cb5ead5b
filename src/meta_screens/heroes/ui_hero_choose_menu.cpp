/*
 * Fills a scroll view with one card per hero, keeps their looks current and plays the page's
 * entrances, exits and unlock show. Build has to come first: it finds the page's rectangle, which
 * Appear and the zoom use, and makes the cards the other methods go through. Taps on cards travel
 * up through EventChosen. The last selected hero and balance are kept so that the unlock show can
 * refresh the page by itself when it ends.
 */
#include "meta_screens/heroes/ui_hero_choose_menu.h"

#include "engine/content/type.h"
#include "engine/platform/screen.h"
#include "engine/text/strings.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "foundation/logging/dlog.h"
#include "meta/heroes/hero_manager.h"
#include "meta_screens/heroes/ui_hero_choose_element.h"
#include "publisher/publishers.h"
#include "services/localisation/localized_string.h"
#include "ui/shell/interface_sound.h"
#include "ui/widgets/ui_button.h"

#include <utility>

namespace nightjar {

NIGHTJAR_CLASS(UIHeroChooseMenu);

namespace {

constexpr float kFadeInTime = 0.5f;
constexpr float kZoomFadeTime = 0.4f;
constexpr float kZoomTime = 0.5f;
constexpr float kZoomTo = 3;
constexpr float kBeforeUnlock = 0.8f;
constexpr float kScrollTime = 0.6f;
constexpr float kScrollMargin = 150;  // below the card's foot

// The channel has to match one of the two names exactly, case included; for another one the button
// stays hidden.
bool ShowsMoreGames(std::string_view channel)
{
    return channel == "oppo" || channel == "oppo2";
}

}  // namespace

void UIHeroChooseMenu::Describe(Type<UIHeroChooseMenu>& type)
{
    type.Field("elementTemplate", &UIHeroChooseMenu::elementTemplate).Required();
    type.Field("contentTransform", &UIHeroChooseMenu::contentTransform).Required();
    type.Field("heroesAmountText", &UIHeroChooseMenu::heroesAmountText).Required();
    type.Field("backButton", &UIHeroChooseMenu::backButton).Required();
    type.Field("wholeCanvasGroup", &UIHeroChooseMenu::wholeCanvasGroup).Required();
    type.Field("myCanvas", &UIHeroChooseMenu::myCanvas).Required();
    type.Field("btn_openMoreGame", &UIHeroChooseMenu::btn_openMoreGame).Required();
    type.Field("scrollRect", &UIHeroChooseMenu::scrollRect).Required();
    type.Method("OpenMoreGame", &UIHeroChooseMenu::OpenMoreGame);
}

void UIHeroChooseMenu::Build(const List<Ref<HeroSO>>& heroesToChoose, Ref<HeroSO> selected, int balance)
{
    // Kept for Appear and DisappearWithAnimation, which use it without a check.
    rectangle = &Rectangle::Of(*this);
    btn_openMoreGame->SetActive(ShowsMoreGames(Publishers::B().Channel()));
    elements.clear();
    for (int i = 0; i < heroesToChoose.Count(); ++i) {
        const Ref<HeroSO> hero = heroesToChoose[i];
        const Ref<UIHeroChooseElement> element = Instantiate(elementTemplate, {.parent = contentTransform});
        Transform& placed = element->GetTransform();
        // The depth is set to 0 so that the card lies in the plane of the content; x and y stay as
        // instantiated.
        placed.SetLocalPosition({placed.LocalPosition().x, placed.LocalPosition().y, 0});
        placed.SetLocalScale(1);
        elements.push_back(element);
        element->Build(i, hero);
        element->EventChosen.Add(this, [this](Ref<HeroSO> chosen) { EventChosen.Raise(chosen); });
    }
    // Comes after the loop because the refresh asks each card for the hero its own Build stored.
    RefreshVisual(selected, balance);
}

void UIHeroChooseMenu::RefreshHeader()
{
    int unlocked = 0;
    for (const Ref<UIHeroChooseElement>& element : elements) {
        unlocked += element->Hero()->IsUnlocked() ? 1 : 0;
    }
    // The localised word goes in between the two placeholders before they are filled: 5 won of 12
    // gives a large 5, the word, and a large 12.
    const std::string pattern = "<size=80>{0}</size>  " + LocalizedConstants::Of.Value() + "  <size=80>{1}</size>";
    heroesAmountText->SetText(Substitute(pattern, unlocked, elements.Count()));
}

void UIHeroChooseMenu::RefreshVisual(Ref<HeroSO> selected, int balance)
{
    selectedHero = selected;
    coins = balance;
    // A hero bought on his page since the grid was built counts at once.
    RefreshHeader();
    const Ref<HeroManager> manager = HeroManager::Instance();
    for (const Ref<UIHeroChooseElement>& element : elements) {
        // Without a hero manager the cards are drawn as having nothing to notify about.
        element->RefreshVisual(element->Hero() == selectedHero, manager && manager->IsHeroNotified(element->Hero()));
    }
}

void UIHeroChooseMenu::Appear()
{
    GetObject().SetActive(true);
    // Undoes the pivot and the scale of 3 that the zoom leaves behind. The fade starts from the
    // current alpha, so it shows after a zoom, which ended at 0, and not after DisappearInstant,
    // which leaves the alpha alone.
    rectangle->SetPivot({0.5f, 0.5f});
    rectangle->SetLocalScale(1);
    wholeCanvasGroup->TweenAlpha(1, kFadeInTime);
    backButton->EventClick.Clear();
    backButton->EventClick.Add(this, [this] { EventClosed.Raise(); });
    EventAppeared.Raise();
}

void UIHeroChooseMenu::OpenMoreGame()
{
    Publishers::B().OpenMoreGames();
}

void UIHeroChooseMenu::DisappearInstant()
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    GetObject().SetActive(false);
}

void UIHeroChooseMenu::DisappearWithAnimation(Ref<HeroSO> hero, std::function<void()> onDisappearEnd)
{
    PlayInterfaceSound(AudioPlace::UI_FadeOut);
    if (const Ref<UIHeroChooseElement> element = GetElement(hero)) {
        const Vec2 screen = myCanvas->WorldToScreen(element->GetRectangle().WorldCenter());
        // The page scales about its pivot, so the card's place on the screen, as a share of its
        // size, becomes the pivot: a card at (540, 1440) on a 1080 by 1920 screen gives (0.5,
        // 0.75). With no card for the hero the pivot stays as it was.
        rectangle->SetPivot(screen / Screen::Size());
    }
    wholeCanvasGroup->TweenAlpha(0, kZoomFadeTime).SetEase(Ease::Linear);
    // The zoom outlasts the fade by 0.1 s, so the page is already clear when it is switched off.
    // The callback runs after that and may be empty.
    rectangle->TweenScale(kZoomTo, kZoomTime)
        .SetEase(Ease::InQuad)
        .OnComplete([this, onDisappearEnd = std::move(onDisappearEnd)] {
            GetObject().SetActive(false);
            if (onDisappearEnd) {
                onDisappearEnd();
            }
        });
}

void UIHeroChooseMenu::ShowUnlockProcess(Ref<HeroSO> hero)
{
    StartRoutine(UnlockRoutine(hero));
}

Routine UIHeroChooseMenu::UnlockRoutine(Ref<HeroSO> hero)
{
    // Has to come before LockItem: this redraws the cards from their heroes and would take the
    // lock off again.
    RemoveAllNotifications();
    const Ref<UIHeroChooseElement> element = GetElement(hero);
    if (!element) {
        DLog::Error({.context = this}, "There's no such hero!!!");
        // For a hero without a card the routine ends here, and EventAnimationEnded is not raised.
        co_return;
    }
    element->LockItem();
    ScrollToHero(element->GetRectangle());
    // Longer than the 0.6 s scroll, so the card has come to rest before its lock breaks.
    co_await Seconds(kBeforeUnlock);
    co_await element->UnlockAnimation();
    EventAnimationEnded.Raise();
    // Brings back the notifications that were removed at the start, with the selection and balance
    // of the last refresh.
    RefreshVisual(selectedHero, coins);
}

void UIHeroChooseMenu::RemoveAllNotifications()
{
    for (const Ref<UIHeroChooseElement>& element : elements) {
        element->RefreshVisual(element->Hero() == selectedHero, false);
    }
}

void UIHeroChooseMenu::ScrollToHero(Rectangle& heroRectangle)
{
    const Transform& view = scrollRect->GetTransform();
    const Vec3 content = view.PointToLocal(contentTransform->Position());
    const Vec3 card = view.PointToLocal(heroRectangle.Position());
    // Both points are in the view's space and move together, so their difference does not depend
    // on the current scroll. A card 1000 below the content's origin and 300 high gives 1000 - 150
    // - 150 = 700.
    const float target = (content - card).y - heroRectangle.Height() / 2 - kScrollMargin;
    // A glide left over from the player's swipe would pull against the tween.
    scrollRect->StopGliding();
    contentTransform->TweenAnchoredY(target, kScrollTime);
}

Ref<UIHeroChooseElement> UIHeroChooseMenu::GetElement(Ref<HeroSO> hero) const
{
    for (const Ref<UIHeroChooseElement>& element : elements) {
        if (element->Hero() == hero) {
            return element;
        }
    }
    return {};
}

}  // namespace nightjar
