/*
 * Switches on the joystick, the currency counter, the flash's object and the transition in one
 * pass as the level wakes, whatever state the scene left them in.
 */
#include "ui/shell/ui_controller.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "player/input/floating_joystick.h"
#include "ui/shell/ui_connector.h"
#include "ui/shell/ui_transition.h"
#include "ui/wallet/ui_currency_node2.h"

namespace nightjar {

NIGHTJAR_CLASS(UIController);

void UIController::Describe(Type<UIController>& type)
{
    type.Field("flash", &UIController::flash).Required();
    type.Field("currencyNode", &UIController::currencyNode).Required();
    type.Field("joystick", &UIController::joystick).Required();
    // OnWake uses the connector without a null test, so content that lacks one is reported here.
    type.Rule([](const UIController& controller, Complaints& complaints) {
        if (!controller.Get<UIConnector>()) {
            complaints.emplace_back("it needs a UIConnector on its object");
        }
    });
}

void UIController::OnWake()
{
    _connector = Get<UIConnector>();
    joystick->GetObject().SetActive(true);
    currencyNode->GetObject().SetActive(true);
    flash->GetObject().SetActive(true);
    // The object is on but its image is off, so the flash stays undrawn until something enables
    // the image.
    flash->SetEnabled(false);
    _connector->GetUITransition()->GetObject().SetActive(true);
}

}  // namespace nightjar
