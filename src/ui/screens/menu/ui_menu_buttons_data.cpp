/*
 * Registers the list of menu buttons and binds the field names of the list and of its entries to
 * their members; an entry's icon is required.
 */
#include "ui/screens/menu/ui_menu_buttons_data.h"

namespace nightjar {

NIGHTJAR_CLASS(UIMenuButtonsData);

void UIMenuButtonData::Describe(Type<UIMenuButtonData>& described)
{
    described.Field("state", &UIMenuButtonData::state);
    described.Field("type", &UIMenuButtonData::type);
    described.Field("icon", &UIMenuButtonData::icon).Required();
    described.Field("locTitle", &UIMenuButtonData::locTitle);
}

void UIMenuButtonsData::Describe(Type<UIMenuButtonsData>& type)
{
    type.Field("buttons", &UIMenuButtonsData::buttons);
}

}  // namespace nightjar
