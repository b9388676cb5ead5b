/*
 * Opens and closes the shop by swapping it with the menu around it. `Appear` turns on the shop's
 * light and panel, keeps both currency counters in view and switches the fade groups off;
 * `Disappear` undoes this. Both go through `ActivateFadeGroup`, which also closes the native
 * advert while the shop is open and asks for it again afterwards. `isShowing` is set at the start
 * of either call, so code called from them already sees the new state.
 */
#include "ui/screens/shop/ui_shop_menu.h"

#include "engine/render/light.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "publisher/publishers.h"
#include "services/edition/exchange_manager.h"
#include "services/palettes/scheme_swapper.h"
#include "ui/shell/ui_connector.h"
#include "ui/wallet/ui_currency_adder2d.h"
#include "ui/wallet/ui_currency_node2.h"
#include "ui/widgets/ui_pop_up_notificator.h"

namespace nightjar {

namespace {

constexpr int kExchangedCoins = 200;

}  // namespace

NIGHTJAR_CLASS(UIShopMenu);

void UIShopMenu::Describe(Type<UIShopMenu>& type)
{
    type.Field("isShowing", &UIShopMenu::isShowing);
    type.Field("panel", &UIShopMenu::panel).Required();
    type.Field("forGameLight", &UIShopMenu::forGameLight).Required();
    type.Field("uiLight", &UIShopMenu::uiLight).Required();
    type.Field("tokensNode", &UIShopMenu::tokensNode).Required();
    type.Field("powersNode", &UIShopMenu::powersNode).Required();
    type.Field("moneyImage", &UIShopMenu::moneyImage).Required();
    type.Field("currencyAdder", &UIShopMenu::currencyAdder).Required();
    type.Field("fadeGroups", &UIShopMenu::fadeGroups);
    type.Field("exchangedText", &UIShopMenu::exchangedText).Required();
    type.Field("ExtendShopCanvas", &UIShopMenu::ExtendShopCanvas).Required();
    type.Method("Disappear", &UIShopMenu::Disappear);
    type.Method("ExchangeMoney_Click", &UIShopMenu::ExchangeMoney_Click);
}

void UIShopMenu::Appear()
{
    isShowing = true;
    UseOwnLight(true);
    panel->SetActive(true);
    for (const Ref<UICurrencyNode2>& node : {tokensNode, powersNode}) {
        // While the shop is open the counters must not hide by themselves; `Disappear` gives them
        // back their automatic hiding.
        node->SetAppearTiming(UICurrencyNode2::AppearTimingType::Always);
        node->Appear();
    }
    ActivateFadeGroup(false);
    Publishers::B().LabelledEvent("self_shop", "show");
}

void UIShopMenu::Disappear()
{
    isShowing = false;
    for (const Ref<UICurrencyNode2>& node : {tokensNode, powersNode}) {
        node->SetAppearTiming(UICurrencyNode2::AppearTimingType::Autohide);
        node->Fade();
    }
    UseOwnLight(false);
    panel->SetActive(false);
    ActivateFadeGroup(true);
}

void UIShopMenu::UseOwnLight(bool own)
{
    // Exactly one of the two lights is enabled after this call, so the game's light and the shop's
    // do not add up.
    forGameLight->MyLight()->SetEnabled(!own);
    uiLight->SetEnabled(own);
}

void UIShopMenu::ActivateFadeGroup(bool active)
{
    for (const Ref<CanvasGroup>& group : fadeGroups) {
        group->GetObject().SetActive(active);
    }
    // This canvas is switched on with the groups but not off with them: passing false leaves it as
    // it is, unless it is also listed in `fadeGroups`.
    if (active) {
        ExtendShopCanvas->GetObject().SetActive(true);
    }
    UIConnector::Instance()->PushVisible(active);
}

void UIShopMenu::ExchangeMoney_Click()
{
    // The amount is fixed at 200, and the adder is given the position of the money picture as the
    // starting point.
    currencyAdder->AddCurrency(moneyImage->GetTransform().Position(), kExchangedCoins, "tutorial_money");
    ExchangeManager::instance->popUpNotificator->ShowMessage(exchangedText);
    Publishers::B().LabelledEvent("self_shop", "exchange_click");
}

}  // namespace nightjar
