/*
 * Turns menu data into live buttons by cloning one prototype for each entry under a given parent.
 */
#include "ui/screens/menu/ui_menu_buttons_generator.h"

#include "ui/screens/menu/ui_menu_buttons_data.h"

namespace nightjar {

NIGHTJAR_CLASS(UIMenuButtonsGenerator);

void UIMenuButtonsGenerator::Describe(Type<UIMenuButtonsGenerator>& type)
{
    type.Field("prototype", &UIMenuButtonsGenerator::prototype).Required();
}

List<Ref<UIMenuButton>> UIMenuButtonsGenerator::CreateButtons(const UIMenuButtonsData& data,
                                                              Ref<Transform> parent) const
{
    List<Ref<UIMenuButton>> created;
    for (const UIMenuButtonData& entry : data.buttons) {
        // An index into the result therefore also fits `IsLocked` and `GetButtonType` of the same
        // data.
        created.push_back(prototype->Clone(entry, parent));
    }
    return created;
}

}  // namespace nightjar
