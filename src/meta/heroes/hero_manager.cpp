/*
 * Keeps the saved choice of hero, works out which heroes deserve a notification and runs the hero
 * menu. ShowScreen builds the menu and subscribes to it; the handlers then save the choice, charge
 * tokens and add stars until the closing event unsubscribes them. RefreshNotifications must run
 * before IsHeroNotified can answer true, because that only reads the stored flags.
 */
#include "meta/heroes/hero_manager.h"

#include "engine/prefs/preferences.h"
#include "meta/heroes/hero_collections.h"
#include "meta_screens/heroes/ui_hero_info_menu.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {

NIGHTJAR_CLASS(HeroManager);

void HeroManager::Describe(Type<HeroManager>& type)
{
    type.Field("heroPool", &HeroManager::heroPool).Required();
    type.Field("heroMenuScreen", &HeroManager::heroMenuScreen).Required();
    type.Field("tokensNode", &HeroManager::tokensNode).Required();
}

const List<Ref<HeroSO>>& HeroManager::GetPlayableHeroes() const
{
    return heroPool->Heroes();
}

Ref<HeroSO> HeroManager::GetSelectedHero() const
{
    const List<Ref<HeroSO>>& heroes = GetPlayableHeroes();
    const auto saved = std::ranges::find(heroes, Preferences::GetText(PREF_HERO_SELECTED), &HeroSO::HeroID);
    if (saved != heroes.end()) {
        return *saved;
    }
    // An unknown or absent name is replaced by the first hero and saved at once, so this read can
    // write to the preferences. The roster must not be empty.
    SetSelectedHero(heroes.front());
    return heroes.front();
}

void HeroManager::SetSelectedHero(Ref<HeroSO> selected)
{
    if (selected) {
        Preferences::SetText(PREF_HERO_SELECTED, selected->HeroID());
    }
}

int HeroManager::MoneyFunction() const
{
    return tokensNode->GetCurrency();
}

void HeroManager::RefreshNotifications()
{
    const int balance = MoneyFunction();
    // Rebuilt from nothing in roster order, so the flags match the heroes by index, and a flag
    // cleared by watching a hero returns if his star is still affordable.
    heroesNotificationEnabled.clear();
    for (const Ref<HeroSO>& hero : GetPlayableHeroes()) {
        heroesNotificationEnabled.push_back(hero->ShouldBeNotified(balance));
    }
    heroesButtonNotificationEnabled = heroesNotificationEnabled.Contains(true);
}

bool HeroManager::HasHeroNotifications()
{
    RefreshNotifications();
    return heroesButtonNotificationEnabled;
}

bool HeroManager::IsHeroNotified(Ref<HeroSO> hero) const
{
    const int index = GetPlayableHeroes().IndexOf(hero);
    // Before the first refresh the list is empty and the answer is false.
    return heroesNotificationEnabled.HasIndex(index) && heroesNotificationEnabled[index];
}

void HeroManager::ShowScreen()
{
    heroesButtonNotificationEnabled = false;
    selectedHero = GetSelectedHero();
    selectedHeroBeforeMenu = selectedHero;
    // The menu gets a function and not a number, so it can read the balance again after a
    // purchase.
    heroMenuScreen->Build(GetPlayableHeroes(), selectedHero, [this] { return MoneyFunction(); });
    heroMenuScreen->Appear();
    tokensNode->SetAppearTiming(UICurrencyNode2::AppearTimingType::Always);
    tokensNode->Appear();
    heroMenuScreen->EventSelected.Add(this, &HeroManager::HeroMenu_EventSelected);
    heroMenuScreen->EventUpgrading.Add(this, &HeroManager::HeroMenu_EventUpgrading);
    heroMenuScreen->EventClosed.Add(this, &HeroManager::HeroMenu_EventClosed);
    heroMenuScreen->EventHeroInfoWatched.Add(this, &HeroManager::HeroMenu_EventHeroWatched);
}

void HeroManager::HeroMenu_EventSelected(Ref<HeroSO> hero)
{
    selectedHero = hero;
    SetSelectedHero(hero);
}

void HeroManager::HeroMenu_EventUpgrading(Ref<HeroSO> hero)
{
    // A star paid for in another currency costs no tokens.
    if (UIHeroInfoMenu::costType != 0) {
        // The mark is static and counts for one star; left set, it would make the next star free
        // of tokens too.
        UIHeroInfoMenu::costType = 0;
    } else {
        // The price is read before Upgrade, which moves the hero on to the price of his next star.
        tokensNode->SpendCurrency(hero->GetUpgradeCost(), "hero_menu_skin_upgrading");
    }
    hero->Upgrade();
    EventHeroWasUpgraded.Raise(hero);
}

void HeroManager::HeroMenu_EventClosed(bool /*upgraded*/)
{
    EventHeroChanged.Raise(selectedHero, selectedHeroBeforeMenu);
    tokensNode->SetAppearTiming(UICurrencyNode2::AppearTimingType::Autohide);
    tokensNode->Fade();
    // Undoes what ShowScreen added, so that reopening the menu doesn't call each handler twice.
    heroMenuScreen->EventSelected.Remove(this, &HeroManager::HeroMenu_EventSelected);
    heroMenuScreen->EventUpgrading.Remove(this, &HeroManager::HeroMenu_EventUpgrading);
    heroMenuScreen->EventClosed.Remove(this, &HeroManager::HeroMenu_EventClosed);
    heroMenuScreen->EventHeroInfoWatched.Remove(this, &HeroManager::HeroMenu_EventHeroWatched);
}

void HeroManager::HeroMenu_EventHeroWatched(Ref<HeroSO> hero)
{
    const int index = GetPlayableHeroes().IndexOf(hero);
    if (heroesNotificationEnabled.HasIndex(index)) {
        heroesNotificationEnabled[index] = false;
    }
}

}  // namespace nightjar
