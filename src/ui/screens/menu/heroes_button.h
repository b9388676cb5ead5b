#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class HeroManager;
class UICurrencyNode2;
class UIHeroMenu;
class UIMenuButton;

/// Works the main menu's heroes entry: marks it while an upgrade is affordable, and clears the main menu out of the
/// hero menu's way.
class HeroesButton : public Component {
public:
    void ButtonInit(Ref<UIMenuButton> button);
    void OpenHeroesWindow();
    void RefreshNotification();
    void ActivateFadeGroup(bool isActive);
    void OnClose(bool upgraded);

    static void Describe(Type<HeroesButton>& type);

private:
    void OnTokensChanging();

    Ref<HeroManager> manager;
    Ref<UIHeroMenu> menuScreen;  // the one that the manager opens
    List<Ref<CanvasGroup>> fadeGroups;
    Ref<CanvasGroup> ExtendShopCanvas;
    Ref<UICurrencyNode2> tokensNode;
    Ref<UIMenuButton> uiButton;
};

}  // namespace nightjar
