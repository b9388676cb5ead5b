#pragma once

#include "engine/scene/component.h"

#include <functional>

namespace nightjar {

class Canvas;
class CanvasGroup;
class HeroSO;
class Rectangle;
class ScrollView;
class Text;
class UIButton;
class UIHeroChooseElement;

/// The hero menu's first page: every hero's card in a scroll view, a header with how many are won, and back. It also
/// plays the show of a newly won hero: scrolls to him, breaks his lock and presses his card for show.
class UIHeroChooseMenu : public Component {
public:
    Event<Ref<HeroSO>> EventChosen;
    Event<> EventClosed;
    Event<> EventAppeared;
    /// The unlock show is over.
    Event<> EventAnimationEnded;

    void Build(const List<Ref<HeroSO>>& heroesToChoose, Ref<HeroSO> selectedHero, int coins);
    /// Every card again, and the header.
    void RefreshVisual(Ref<HeroSO> selectedHero, int coins);
    void Appear();
    void DisappearInstant();
    /// The page zooms into the hero's card as it fades.
    void DisappearWithAnimation(Ref<HeroSO> hero, std::function<void()> onDisappearEnd);

    void ShowUnlockProcess(Ref<HeroSO> hero);
    Routine UnlockRoutine(Ref<HeroSO> hero);
    void OpenMoreGame();
    void RemoveAllNotifications();
    void ScrollToHero(Rectangle& heroRectangle);
    /// The hero's first card, or none.
    Ref<UIHeroChooseElement> GetElement(Ref<HeroSO> hero) const;
    const List<Ref<UIHeroChooseElement>>& Elements() const { return elements; }

    static void Describe(Type<UIHeroChooseMenu>& type);

private:
    void RefreshHeader();

    Ref<UIHeroChooseElement> elementTemplate;
    Ref<Rectangle> contentTransform;
    Ref<Text> heroesAmountText;
    Ref<UIButton> backButton;
    Ref<CanvasGroup> wholeCanvasGroup;
    Ref<Canvas> myCanvas;
    Ref<Object> btn_openMoreGame;
    List<Ref<UIHeroChooseElement>> elements;
    Ref<HeroSO> selectedHero;
    int coins = 0;
    Ref<Rectangle> rectangle;
    Ref<ScrollView> scrollRect;
};

}  // namespace nightjar
