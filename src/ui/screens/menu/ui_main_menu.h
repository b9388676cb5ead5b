#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class FloatingJoystick;
class HeroesButton;
class Rectangle;
class Text;
class UIButton;
class UIHeroMenu;
class UIInfinityLoop;
class UIMenuButton;
class UIMenuButtonsData;
class UIMenuButtonsGenerator;
class UIMoreTokensPopup;
class UIPopUpNotificator;
class UIShopMenu;

/// What lies over a level before play begins: a row of menu buttons, and either a play button or the hint to drag.
/// Pressing play or touching the stick closes it for good.
class UIMainMenu : public Component {
public:
    /// Raised as it begins to fade out.
    Event<> EventClosed;

    void Build(bool withMenuButtons, bool withPlayButton);
    void Appear2(bool instantly);
    void Disappear();
    /// The play button.
    void OnTap();
    /// Of the row's buttons.
    void SetInteractable(bool enabled);
    /// Follows an upgrade with the offer of more tokens.
    void HeroMenu_EventClosed(bool upgraded);

    static void Describe(Type<UIMainMenu>& type);

private:
    void OnDisable() override;

    void CreateButtons();
    void Bind(Ref<UIMenuButton> button, int index);
    void ShowComingSoon(const UIMenuButton& button) const;
    void PopPlayButtonIn();
    void OfferMoreTokens();
    void OnPopupClosed();

    Ref<UIMenuButtonsData> buttonsData;
    Ref<UIMenuButtonsGenerator> buttonsGenerator;
    Ref<Transform> buttonsHolder;
    Ref<Object> buttonsBG;
    List<Ref<UIMenuButton>> buttons;
    Ref<HeroesButton> heroesButton;
    Ref<UIButton> playButton;
    Ref<UIInfinityLoop> uiInfinityLoop;
    Ref<Rectangle> loopTutorialPosition;  // where the hint goes when there is no row of buttons
    Ref<Object> tapBlocker;
    Ref<CanvasGroup> canvasGroup;
    Ref<Text> tapText;
    Ref<UIPopUpNotificator> notificator;
    Ref<FloatingJoystick> joystick;
    Ref<UIHeroMenu> heroMenu;  // an upgrade made there is followed by the offer
    Ref<UIMoreTokensPopup> popup;
    Ref<UIShopMenu> uiShopMenu;

    // What the pop-up has hidden.
    bool playActive = false;
    bool loopActive = false;
};

}  // namespace nightjar
