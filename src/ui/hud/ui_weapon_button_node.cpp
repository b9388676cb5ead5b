/*
 * Passes a click on the inner button on as the component's own event, so listeners need no access
 * to the button.
 */
#include "ui/hud/ui_weapon_button_node.h"

#include "engine/content/type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace nightjar {

NIGHTJAR_CLASS(UIWeaponButtonNode);

void UIWeaponButtonNode::Describe(Type<UIWeaponButtonNode>& type)
{
    // The one required part, because OnWake uses it without a check; the others may be left unset.
    type.Field("weaponBtn", &UIWeaponButtonNode::weaponBtn).Required();
    type.Field("ammoText", &UIWeaponButtonNode::ammoText);
    type.Field("weaponIcon", &UIWeaponButtonNode::weaponIcon);
    type.Field("ammoIcon", &UIWeaponButtonNode::ammoIcon);
    type.Field("weaponBackImage", &UIWeaponButtonNode::weaponBackImage);
    type.Field("weaponInactiveImage", &UIWeaponButtonNode::weaponInactiveImage);
    type.Field("weaponActiveImage", &UIWeaponButtonNode::weaponActiveImage);
    type.Field("ammoEndedColor", &UIWeaponButtonNode::ammoEndedColor);
    type.Field("ammoEndedDelay", &UIWeaponButtonNode::ammoEndedDelay);
}

void UIWeaponButtonNode::OnWake()
{
    // The event carries no arguments, so a listener learns of the press but not of a weapon.
    weaponBtn->EventClick.Add(this, [this] { EventSwitchWeaponButtonPressed.Raise(); });
}

}  // namespace nightjar
