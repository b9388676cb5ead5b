#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "meta/heroes/hero_so.h"

namespace nightjar {

class HeroContainer;
class UICurrencyNode2;
class UIHeroMenu;

/// Owns the choice of hero and sells stars for tokens. The hero menu only shows these things and tells it what was
/// pressed.
class HeroManager : public SingletonMono<HeroManager> {
public:
    static constexpr std::string_view PREF_HERO_SELECTED = "G_SelectedOutfit";

    /// The hero now and the hero before. Raised whenever the menu closes, even if they are the same.
    Event<Ref<HeroSO>, Ref<HeroSO>> EventHeroChanged;
    Event<Ref<HeroSO>> EventHeroWasUpgraded;

    /// The roster's first hero, unless the save names another.
    Ref<HeroSO> GetSelectedHero() const;
    static void SetSelectedHero(Ref<HeroSO> selected);
    const List<Ref<HeroSO>>& GetPlayableHeroes() const;
    /// The token balance.
    int MoneyFunction() const;
    Ref<UICurrencyNode2> TokensNode() const { return tokensNode; }

    // A hero is notified while his next star can be paid for.
    void RefreshNotifications();
    bool HasHeroNotifications();
    bool IsHeroNotified(Ref<HeroSO> hero) const;

    void ShowScreen();
    Ref<UIHeroMenu> HeroMenu() const { return heroMenuScreen; }
    void HeroMenu_EventSelected(Ref<HeroSO> hero);
    void HeroMenu_EventUpgrading(Ref<HeroSO> hero);
    void HeroMenu_EventClosed(bool upgraded);
    void HeroMenu_EventHeroWatched(Ref<HeroSO> hero);

    static void Describe(Type<HeroManager>& type);

private:
    void OnStart() override { RefreshNotifications(); }

    Ref<HeroContainer> heroPool;
    Ref<UIHeroMenu> heroMenuScreen;
    Ref<UICurrencyNode2> tokensNode;
    Ref<HeroSO> selectedHero;  // these two matter only while the menu is open
    Ref<HeroSO> selectedHeroBeforeMenu;
    bool heroesButtonNotificationEnabled = false;
    List<bool> heroesNotificationEnabled;  // in roster order
};

}  // namespace nightjar
