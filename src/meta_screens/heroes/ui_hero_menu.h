#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace nightjar {

class HeroSO;
class Light;
class SchemeSwapper;
class UIHeroChooseMenu;
class UIHeroInfoMenu;

/// The hero screen: the grid of heroes and one hero's page, with the switching between them. It passes what the
/// player does on the page on to whoever opened it, and plays the two onboarding shows of an upgrade and an unlock.
///
/// The page is built by `ChooseMenu_Chosen` through `UIHeroInfoMenu::Build(this, hero, selected)` and then shown with
/// `Appear`. The menu subscribes to the page's `EventSelected`, `EventUpgrading`, `EventClosed` and
/// `EventChangedHero`, refreshes it with `RefreshVisual`, starts its `UpgradeRoutine` after an upgrade, and uses its
/// onboarding hooks `GiveTokensIfNeeded`, `ForceClickOnboarding`, `ShowUnlockProcess` and `EventAnimationEnded`. The
/// page calls back only `RefreshHeroInfo`, after an unlock for tokens.
class UIHeroMenu : public Component {
public:
    /// The hero-token balance.
    using GetMoneyDelegate = std::function<int()>;

    Event<Ref<HeroSO>> EventSelected;
    Event<Ref<HeroSO>> EventHeroInfoWatched;
    /// An upgrade was pressed and allowed; whoever pays for the star listens.
    Event<Ref<HeroSO>> EventUpgrading;
    /// Whether a hero was upgraded while the menu was open.
    Event<bool> EventClosed;

    /// Only the first call builds: the order of the heroes stays as it was then.
    void Build(const List<Ref<HeroSO>>& heroesToShow, Ref<HeroSO> selectedHero, GetMoneyDelegate moneyFunc);
    void Appear();
    void Disappear();

    /// At once, as after an unlock.
    void RefreshHeroInfo() { RefreshHeroInfo(true); }
    void RefreshHeroInfo(bool instant);

    /// The grid zooms into the hero's card, and his page opens.
    void OpenHeroWithAnimation(Ref<HeroSO> chosenHero, const std::function<void()>& onAnimationEnd);
    // The onboarding's shows, once the heroes button has opened the menu.
    void UpgradeOnboardingAnimationRoutine(Ref<HeroSO> hero, const std::function<void()>& onAnimationEnd);
    void UnlockAnimationRoutine(Ref<HeroSO> hero, const std::function<void()>& onAnimationEnd);
    void UpgradeOnboardingAnimationRoutine2(Ref<HeroSO> hero, const std::function<void()>& onAnimationEnd);

    bool IsBuilt() const { return built; }
    const List<Ref<HeroSO>>& HeroesToChoose() const { return heroesToChoose; }
    Ref<HeroSO> InfoMenuHero() const { return infoMenuHero; }
    Ref<UIHeroChooseMenu> ChooseMenu() const { return heroChooseMenu; }
    Ref<UIHeroInfoMenu> InfoMenu() const { return heroInfoMenu; }

    /// Unlocked heroes first, each part in the order given.
    static List<Ref<HeroSO>> OrderByUnlocked(const List<Ref<HeroSO>>& heroes);

    static void Describe(Type<UIHeroMenu>& type);

private:
    void ChooseMenu_Chosen(Ref<HeroSO> hero);
    void ChooseMenu_Closed();
    void InfoMenu_Selected(Ref<HeroSO> hero);
    void InfoMenu_Upgrading(Ref<HeroSO> hero);
    void InfoMenu_Closed();
    void OnEventHeroChanged(int step);

    int Balance() const;
    void ShowInfoMenu(Ref<HeroSO> hero);
    void PointAt(Ref<HeroSO> hero);

    Ref<SchemeSwapper> forGameLight;
    Ref<Light> uiLight;
    Ref<UIHeroChooseMenu> heroChooseMenu;
    Ref<UIHeroInfoMenu> heroInfoMenu;
    GetMoneyDelegate moneyFunc;
    Ref<HeroSO> playerSelectedHero;
    Ref<HeroSO> infoMenuHero;
    bool built = false;
    List<Ref<HeroSO>> heroesToChoose;
    int currentHero = 0;
    bool heroUpgraded = false;
    Ref<Object> uiBlocker;
};

}  // namespace nightjar
