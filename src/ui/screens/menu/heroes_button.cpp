/*
 * Links a menu button to the hero menu and keeps its mark in step with the manager's
 * notifications. ButtonInit must supply the button first; after that, token changes and the
 * closing of the hero menu refresh the mark. Opening hides the main menu's groups, and closing
 * brings them back.
 */
#include "ui/screens/menu/heroes_button.h"

#include "engine/ui/canvas_group.h"
#include "foundation/timers/singleton_timer.h"
#include "meta/heroes/hero_manager.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "ui/screens/menu/ui_menu_button.h"
#include "ui/shell/interface_sound.h"
#include "ui/shell/ui_connector.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {

NIGHTJAR_CLASS(HeroesButton);

void HeroesButton::Describe(Type<HeroesButton>& type)
{
    type.Field("manager", &HeroesButton::manager).Required();
    type.Field("menuScreen", &HeroesButton::menuScreen).Required();
    type.Field("fadeGroups", &HeroesButton::fadeGroups);
    type.Field("ExtendShopCanvas", &HeroesButton::ExtendShopCanvas).Required();
    type.Field("tokensNode", &HeroesButton::tokensNode).Required();
}

void HeroesButton::ButtonInit(Ref<UIMenuButton> button)
{
    uiButton = button;
    uiButton->EventClick.Add(this, &HeroesButton::OpenHeroesWindow);
    RefreshNotification();
    tokensNode->EventCurrencyChanged.Add(this, &HeroesButton::OnTokensChanging);
}

void HeroesButton::OnTokensChanging()
{
    // The wallet tells of a change before it stores the new balance.
    SingletonTimer::AddTimer(0, [this] { RefreshNotification(); });
}

void HeroesButton::RefreshNotification()
{
    // This is public and may be called before ButtonInit has supplied a button.
    if (!uiButton) {
        return;
    }
    uiButton->SetState(manager->HasHeroNotifications() ? UIMenuButton::State::Notified : UIMenuButton::State::Active);
}

void HeroesButton::OpenHeroesWindow()
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    ActivateFadeGroup(false);
    // Added at each opening and removed in OnClose, so that repeated visits do not stack up
    // handlers.
    menuScreen->EventClosed.Add(this, &HeroesButton::OnClose);
    manager->ShowScreen();
}

void HeroesButton::OnClose(bool /*upgraded*/)
{
    menuScreen->EventClosed.Remove(this, &HeroesButton::OnClose);
    RefreshNotification();
    ActivateFadeGroup(true);
}

void HeroesButton::ActivateFadeGroup(bool isActive)
{
    for (const Ref<CanvasGroup>& group : fadeGroups) {
        group->GetObject().SetActive(isActive);
    }
    ExtendShopCanvas->GetObject().SetActive(isActive);
    // Each false pushed on opening is matched by a true on closing.
    UIConnector::Instance()->PushVisible(isActive);
}

}  // namespace nightjar
