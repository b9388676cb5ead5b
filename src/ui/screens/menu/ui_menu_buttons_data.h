/*
 * Holds a row of menu buttons as plain data: each entry carries a button's state, type, icon and
 * title, and the list can be asked about an entry by index.
 */
#pragma once

#include "engine/render/sprite.h"
#include "services/localisation/localized_string.h"
#include "ui/screens/menu/ui_menu_button.h"

namespace nightjar {

struct UIMenuButtonData {
    static void Describe(Type<UIMenuButtonData>& described);

    UIMenuButton::State state = UIMenuButton::State::Active;
    UIMenuButton::Type type = UIMenuButton::Type::Shop;
    Ref<Sprite> icon;
    LocalizedString locTitle;
};

/// The entries of the main menu's row, from left to right.
class UIMenuButtonsData : public Asset {
public:
    List<UIMenuButtonData> buttons;

    // Neither getter checks `i`, so it must be a valid index into `buttons`.
    bool IsLocked(int i) const { return buttons[i].state == UIMenuButton::State::Locked; }
    UIMenuButton::Type GetButtonType(int i) const { return buttons[i].type; }

    static void Describe(Type<UIMenuButtonsData>& type);
};

}  // namespace nightjar
