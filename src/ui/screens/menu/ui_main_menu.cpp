/*
 * Runs the menu over a level from building to fading out. Build makes the row of buttons and
 * chooses between the play button and the drag hint; Appear2 shows the menu and listens to the
 * joystick. A press on play and a touch of the stick both end in Disappear, which announces the
 * closing and fades. In between, a hero upgrade can bring up the token offer, during which the
 * play button and hint are hidden and their state remembered.
 */
#include "ui/screens/menu/ui_main_menu.h"

#include "engine/base/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "foundation/timers/singleton_timer.h"
#include "meta_screens/heroes/ui_hero_menu.h"
#include "player/input/floating_joystick.h"
#include "services/publishing/ads_name.h"
#include "ui/hud/ui_infinity_loop.h"
#include "ui/screens/menu/heroes_button.h"
#include "ui/screens/menu/ui_menu_buttons_data.h"
#include "ui/screens/menu/ui_menu_buttons_generator.h"
#include "ui/screens/menu/ui_more_tokens_popup.h"
#include "ui/screens/shop/ui_shop_menu.h"
#include "ui/shell/interface_sound.h"
#include "ui/shell/ui_connector.h"
#include "ui/widgets/ui_pop_up_notificator.h"

namespace nightjar {

namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kPlayStartScale = 0.33f;
constexpr float kPlayDelay = 1.5f;
constexpr float kPlayGrowTime = 0.6f;
constexpr float kPopupDelay = 0.1f;

}  // namespace

NIGHTJAR_CLASS(UIMainMenu);

void UIMainMenu::Describe(Type<UIMainMenu>& type)
{
    type.Field("buttonsData", &UIMainMenu::buttonsData);
    type.Field("buttonsGenerator", &UIMainMenu::buttonsGenerator).Required();
    type.Field("buttonsHolder", &UIMainMenu::buttonsHolder).Required();
    type.Field("buttonsBG", &UIMainMenu::buttonsBG).Required();
    type.Field("heroesButton", &UIMainMenu::heroesButton).Required();
    type.Field("playButton", &UIMainMenu::playButton).Required();
    type.Field("uiInfinityLoop", &UIMainMenu::uiInfinityLoop).Required();
    type.Field("loopTutorialPosition", &UIMainMenu::loopTutorialPosition).Required();
    type.Field("tapBlocker", &UIMainMenu::tapBlocker).Required();
    type.Field("canvasGroup", &UIMainMenu::canvasGroup).Required();
    type.Field("tapText", &UIMainMenu::tapText).Required();
    type.Field("notificator", &UIMainMenu::notificator).Required();
    type.Field("joystick", &UIMainMenu::joystick).Required();
    type.Field("heroMenu", &UIMainMenu::heroMenu).Required();
    type.Field("popup", &UIMainMenu::popup).Required();
    type.Field("uiShopMenu", &UIMainMenu::uiShopMenu).Required();
    type.Method("OnTap", &UIMainMenu::OnTap);
}

void UIMainMenu::OnDisable()
{
    // Keeps a fade from running on once the menu is inactive.
    Tweens::Kill(canvasGroup.Get());
    Tweens::Kill(tapText.Get());
}

void UIMainMenu::Build(bool withMenuButtons, bool withPlayButton)
{
    buttonsBG->SetActive(withMenuButtons);
    // The row is made once: a later Build finds the list filled and keeps its buttons and their
    // handlers.
    if (withMenuButtons && buttons.empty()) {
        CreateButtons();
    }

    // Hidden in either case, as PopPlayButtonIn brings it back only when its delay is over.
    playButton->GetObject().SetActive(false);
    if (withPlayButton) {
        PopPlayButtonIn();
    } else {
        if (!withMenuButtons) {
            uiInfinityLoop->GetTransform().SetPosition(loopTutorialPosition->Position());
            tapBlocker->SetActive(false);
        }
        uiInfinityLoop->Appear();
    }
    // Built again, it still makes one offer.
    heroMenu->EventClosed.Remove(this, &UIMainMenu::HeroMenu_EventClosed);
    heroMenu->EventClosed.Add(this, &UIMainMenu::HeroMenu_EventClosed);
}

void UIMainMenu::PopPlayButtonIn()
{
    Transform& button = playButton->GetTransform();
    button.SetLocalScale(kPlayStartScale);
    // The button is activated when the tween starts, not now: it appears at 1.5 s at a third of
    // its size and is full size at 2.1 s.
    button.TweenScale(1, kPlayGrowTime).SetEase(Ease::OutCirc).SetDelay(kPlayDelay).OnStart([this] {
        playButton->GetObject().SetActive(true);
    });
}

void UIMainMenu::CreateButtons()
{
    // The data is not marked Required, so it is checked here. Without it the list stays empty, and
    // the next Build with menu buttons tries again.
    if (!buttonsData) {
        Log::Error("MISSED UI MENU BUTTONS DATA");
        return;
    }
    buttons = buttonsGenerator->CreateButtons(*buttonsData, buttonsHolder);
    for (int i = 0; i < buttons.Count(); ++i) {
        // The position in the list doubles as the index into the data, so the generator has to
        // return the buttons in the data's order.
        Bind(buttons[i], i);
    }
}

void UIMainMenu::Bind(Ref<UIMenuButton> button, int index)
{
    // The order of the cases matters. A shop without points is hidden even if it is locked, and a
    // locked heroes button gets only the message and never reaches HeroesButton.
    const UIMenuButton::Type opens = buttonsData->GetButtonType(index);
    if (opens == UIMenuButton::Type::Shop && !AdsName::PointsAreOn()) {
        button->GetObject().SetActive(false);
    } else if (buttonsData->IsLocked(index)) {
        button->EventClick.Add(this, [this, button] { ShowComingSoon(*button); });
    } else if (opens == UIMenuButton::Type::Heroes) {
        heroesButton->ButtonInit(button);
    } else if (opens == UIMenuButton::Type::Shop) {
        button->SetState(UIMenuButton::State::Notified);
        button->EventClick.Add(this, [this, button] {
            // The first click clears the mark that was set at binding.
            button->SetState(UIMenuButton::State::Active);
            uiShopMenu->Appear();
        });
    }
}

void UIMainMenu::ShowComingSoon(const UIMenuButton& button) const
{
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    notificator->ShowMessage(button.GetTransform().Position(), LocalizedConstants::ComingSoon.Value());
}

void UIMainMenu::Appear2(bool instantly)
{
    GetObject().SetActive(true);
    UIConnector::Instance()->PushVisible(true);
    if (instantly) {
        canvasGroup->SetAlpha(1);
    } else {
        // A press in mid-fade is kept out; the row is turned on when the menu is fully visible.
        SetInteractable(false);
        canvasGroup->SetAlpha(0);
        canvasGroup->TweenAlpha(1, kFadeTime).OnComplete([this] { SetInteractable(true); });
    }
    // Paired with the removal in Disappear.
    joystick->AddAppearListener(this, &UIMainMenu::Disappear);
}

void UIMainMenu::OnTap()
{
    playButton->SetInteractable(false);
    PlayInterfaceSound(AudioPlace::UI_Button_Click);
    Disappear();
}

void UIMainMenu::Disappear()
{
    // Finishing a pending fade-in can run its callback, which turns the row on, so the row is
    // turned off after this and not before.
    Tweens::Complete(canvasGroup.Get());
    SetInteractable(false);
    canvasGroup->TweenAlpha(0, kFadeTime).OnComplete([this] { GetObject().SetActive(false); });
    // Once play has been pressed, a touch of the stick must not run this a second time.
    joystick->RemoveAppearListener(this, &UIMainMenu::Disappear);
    EventClosed.Raise();
    UIConnector::Instance()->PushVisible(false);
}

void UIMainMenu::SetInteractable(bool enabled)
{
    for (const Ref<UIMenuButton>& button : buttons) {
        button->SetInteractable(enabled);
    }
}

void UIMainMenu::HeroMenu_EventClosed(bool upgraded)
{
    // The popup is asked only after an upgrade; a plain visit to the hero menu changes nothing
    // here.
    if (!upgraded || !popup->ShouldAppear()) {
        return;
    }
    SetInteractable(false);
    // A play button that has yet to pop in is due as well; it must not come up over the offer, nor stay away after.
    Transform& play = playButton->GetTransform();
    // If the hero menu closes 1 s after Build, the play button is still inactive but its tween is
    // waiting, so this is true and the button is shown after the offer.
    playActive = playButton->GetObject().IsActiveSelf() || Tweens::IsTweening(&play);
    // Killed after it has been looked up, and before its start can activate the button over the
    // offer.
    Tweens::Kill(&play);
    loopActive = uiInfinityLoop->GetObject().IsActiveSelf();
    playButton->GetObject().SetActive(false);
    uiInfinityLoop->GetObject().SetActive(false);
    SingletonTimer::AddTimer(kPopupDelay, [this] { OfferMoreTokens(); });
}

void UIMainMenu::OfferMoreTokens()
{
    popup->Build();
    popup->Appear();
    popup->EventClosed.Add(this, &UIMainMenu::OnPopupClosed);
}

void UIMainMenu::OnPopupClosed()
{
    SetInteractable(true);
    // The killed tween may have left the scale anywhere from a third to full size.
    playButton->GetTransform().SetLocalScale(1);
    playButton->GetObject().SetActive(playActive);
    uiInfinityLoop->GetObject().SetActive(loopActive);
}

}  // namespace nightjar
