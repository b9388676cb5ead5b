/*
 * Moves the player between the hero grid and a single hero's page by reacting to the events of
 * both. Build comes first, as it stores the heroes and the balance source and subscribes to the
 * two menus; Appear and Disappear then open and close the screen. PointAt records which hero the
 * page is about, and RefreshHeroInfo relies on that record. The balance is asked for anew at each
 * refresh, so it isn't cached here. `heroUpgraded` gathers what happened since Appear and goes out
 * with EventClosed.
 */
#include "meta_screens/heroes/ui_hero_menu.h"

#include "engine/content/type.h"
#include "engine/render/light.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/heroes/hero_so.h"
#include "meta_screens/heroes/ui_hero_choose_menu.h"
#include "meta_screens/heroes/ui_hero_info_menu.h"
#include "services/palettes/scheme_swapper.h"

namespace nightjar {

NIGHTJAR_CLASS(UIHeroMenu);

namespace {

constexpr float kOnboardingDelay = 2;  // seconds before the upgrade show opens the hero

}  // namespace

void UIHeroMenu::Describe(Type<UIHeroMenu>& type)
{
    type.Field("forGameLight", &UIHeroMenu::forGameLight).Required();
    type.Field("uiLight", &UIHeroMenu::uiLight).Required();
    type.Field("heroChooseMenu", &UIHeroMenu::heroChooseMenu).Required();
    type.Field("heroInfoMenu", &UIHeroMenu::heroInfoMenu).Required();
    type.Field("uiBlocker", &UIHeroMenu::uiBlocker).Required();
}

// Two passes keep the given order inside each part: locked A, open B, locked C, open D become B,
// D, A, C.
List<Ref<HeroSO>> UIHeroMenu::OrderByUnlocked(const List<Ref<HeroSO>>& heroes)
{
    List<Ref<HeroSO>> ordered;
    for (const Ref<HeroSO>& hero : heroes) {
        if (hero->IsUnlocked()) {
            ordered.push_back(hero);
        }
    }
    for (const Ref<HeroSO>& hero : heroes) {
        if (!hero->IsUnlocked()) {
            ordered.push_back(hero);
        }
    }
    return ordered;
}

// Without a source, as before Build, the balance counts as 0.
int UIHeroMenu::Balance() const
{
    return moneyFunc ? moneyFunc() : 0;
}

void UIHeroMenu::Build(const List<Ref<HeroSO>>& heroesToShow, Ref<HeroSO> selectedHero, GetMoneyDelegate money)
{
    // `exchange` sets the flag and returns its old value, so the first call goes on and later ones
    // leave at once, ignoring their arguments. This also keeps the subscriptions below from being
    // added twice.
    if (std::exchange(built, true)) {
        return;
    }
    moneyFunc = std::move(money);
    playerSelectedHero = selectedHero;
    const int balance = Balance();
    heroesToChoose = OrderByUnlocked(heroesToShow);
    heroChooseMenu->Build(heroesToChoose, selectedHero, balance);

    heroChooseMenu->EventChosen.Add(this, &UIHeroMenu::ChooseMenu_Chosen);
    heroChooseMenu->EventClosed.Add(this, &UIHeroMenu::ChooseMenu_Closed);
    heroInfoMenu->EventSelected.Add(this, &UIHeroMenu::InfoMenu_Selected);
    heroInfoMenu->EventUpgrading.Add(this, &UIHeroMenu::InfoMenu_Upgrading);
    heroInfoMenu->EventClosed.Add(this, &UIHeroMenu::InfoMenu_Closed);
    heroInfoMenu->EventChangedHero.Add(this, &UIHeroMenu::OnEventHeroChanged);
}

// Swaps the game's light for the screen's own; Disappear swaps them back. The grid is refreshed
// before it appears because the balance or the selection may have changed since it was last shown.
void UIHeroMenu::Appear()
{
    forGameLight->MyLight()->SetEnabled(false);
    uiLight->SetEnabled(true);
    GetObject().SetActive(true);
    heroChooseMenu->RefreshVisual(playerSelectedHero, Balance());
    heroChooseMenu->Appear();
    heroUpgraded = false;
}

void UIHeroMenu::Disappear()
{
    forGameLight->MyLight()->SetEnabled(true);
    uiLight->SetEnabled(false);
    GetObject().SetActive(false);
}

// Keeps the page's hero and his index in step. A hero who is not in the list gets index 0, as the
// negative result of the search is raised to it.
void UIHeroMenu::PointAt(Ref<HeroSO> hero)
{
    infoMenuHero = hero;
    currentHero = std::max(heroesToChoose.IndexOf(hero), 0);
}

// Call PointAt first: the refresh at the end reads `infoMenuHero` and `currentHero`, not the
// argument.
void UIHeroMenu::ShowInfoMenu(Ref<HeroSO> hero)
{
    heroInfoMenu->Build(this, hero, hero == playerSelectedHero);
    heroInfoMenu->Appear();
    RefreshHeroInfo(true);
}

// Serves a pick in the grid, a step to a neighbour and the second upgrade show alike, so the grid
// may already be hidden when it is told to disappear.
void UIHeroMenu::ChooseMenu_Chosen(Ref<HeroSO> hero)
{
    PointAt(hero);
    heroChooseMenu->DisappearInstant();
    ShowInfoMenu(hero);
    EventHeroInfoWatched.Raise(hero);
}

// Needs a hero set by PointAt. The upgrade button is offered for an unlocked hero with a cost
// above 0, and a balance equal to the cost is enough. The instant form redraws the page, the other
// starts the page's upgrade routine.
void UIHeroMenu::RefreshHeroInfo(bool instant)
{
    const int balance = Balance();
    const int cost = infoMenuHero->GetUpgradeCost();
    const bool hasUpgradeButton = infoMenuHero->IsUnlocked() && cost > 0;
    const bool affordable = balance >= cost;
    if (instant) {
        // The last two flags tell whether there is a hero before and after this one: of four
        // heroes, index 0 gives false and true, index 3 gives true and false.
        heroInfoMenu->RefreshVisual(hasUpgradeButton, affordable, false, currentHero > 0,
                                    currentHero < heroesToChoose.Count() - 1);
        return;
    }
    heroInfoMenu->StartRoutine(heroInfoMenu->UpgradeRoutine(affordable, false));
}

void UIHeroMenu::InfoMenu_Upgrading(Ref<HeroSO> hero)
{
    // Raised before the refresh, so that a listener that pays for the star has changed the balance
    // and the cost by the time they are read.
    EventUpgrading.Raise(hero);
    heroUpgraded = true;
    RefreshHeroInfo(false);
}

// The choice is stored for the next Appear. The screen is already hidden when listeners hear of
// it, and they get EventSelected before EventClosed.
void UIHeroMenu::InfoMenu_Selected(Ref<HeroSO> hero)
{
    playerSelectedHero = hero;
    heroInfoMenu->Disappear();
    heroChooseMenu->DisappearInstant();
    Disappear();
    EventSelected.Raise(hero);
    EventClosed.Raise(heroUpgraded);
}

// Leads back to the grid; the screen stays open, so EventClosed is not raised. The grid is
// refreshed since tokens may have been spent on the page.
void UIHeroMenu::InfoMenu_Closed()
{
    heroInfoMenu->Disappear();
    heroChooseMenu->RefreshVisual(playerSelectedHero, Balance());
    heroChooseMenu->Appear();
}

void UIHeroMenu::ChooseMenu_Closed()
{
    heroChooseMenu->DisappearInstant();
    Disappear();
    EventClosed.Raise(heroUpgraded);
}

void UIHeroMenu::OnEventHeroChanged(int step)
{
    const int count = heroesToChoose.Count();
    if (count == 0) {
        return;
    }
    // The remainder wraps forward and keeps the sign of a negative sum. With 5 heroes, a step of 1
    // from index 4 gives 5 % 5 = 0; a step of -1 from index 0 gives -1, which becomes 4 below.
    int index = (currentHero + step) % count;
    if (index < 0) {
        index = count - 1;
    }
    ChooseMenu_Chosen(heroesToChoose[index]);
}

// The callback holds copies of the hero and of `onAnimationEnd`, as it may run after this call has
// returned. Unlike ChooseMenu_Chosen, this way in does not raise EventHeroInfoWatched.
void UIHeroMenu::OpenHeroWithAnimation(Ref<HeroSO> chosenHero, const std::function<void()>& onAnimationEnd)
{
    PointAt(chosenHero);
    heroChooseMenu->DisappearWithAnimation(chosenHero, [this, chosenHero, onAnimationEnd] {
        ShowInfoMenu(chosenHero);
        if (onAnimationEnd) {
            onAnimationEnd();
        }
    });
}

// The blocker stays on through the delay and the zoom, and goes off just before the forced click.
// Tokens are given before the page opens, so the refresh in ShowInfoMenu can count them.
void UIHeroMenu::UpgradeOnboardingAnimationRoutine(Ref<HeroSO> hero, const std::function<void()>& onAnimationEnd)
{
    uiBlocker->SetActive(true);
    heroInfoMenu->GiveTokensIfNeeded(hero);
    SingletonTimer::AddTimer(kOnboardingDelay, [this, hero, onAnimationEnd] {
        OpenHeroWithAnimation(hero, [this, onAnimationEnd] {
            uiBlocker->SetActive(false);
            heroInfoMenu->ForceClickOnboarding(onAnimationEnd);
        });
    });
}

// Two events link the steps: the grid's EventAnimationEnded opens the hero's page and starts its
// unlock show, and the page's EventAnimationEnded lifts the blocker and reports the end.
void UIHeroMenu::UnlockAnimationRoutine(Ref<HeroSO> hero, const std::function<void()>& onAnimationEnd)
{
    uiBlocker->SetActive(true);
    heroChooseMenu->StartRoutine(heroChooseMenu->UnlockRoutine(hero));
    heroChooseMenu->EventAnimationEnded.Add(
        this, [this, hero] { OpenHeroWithAnimation(hero, [this] { heroInfoMenu->ShowUnlockProcess(false); }); });
    heroInfoMenu->EventAnimationEnded.Add(this, [this, onAnimationEnd] {
        uiBlocker->SetActive(false);
        if (onAnimationEnd) {
            onAnimationEnd();
        }
    });
}

// Has no blocker and no zoom: the page opens at once and the callback runs before this returns.
void UIHeroMenu::UpgradeOnboardingAnimationRoutine2(Ref<HeroSO> hero, const std::function<void()>& onAnimationEnd)
{
    ChooseMenu_Chosen(hero);
    if (onAnimationEnd) {
        onAnimationEnd();
    }
}

}  // namespace nightjar
