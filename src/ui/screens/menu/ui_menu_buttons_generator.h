#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class UIMenuButton;
class UIMenuButtonsData;

/// Makes the main menu's buttons from one template.
class UIMenuButtonsGenerator : public Component {
public:
    /// One for each entry, in order.
    List<Ref<UIMenuButton>> CreateButtons(const UIMenuButtonsData& data, Ref<Transform> parent) const;

    static void Describe(Type<UIMenuButtonsGenerator>& type);

private:
    Ref<UIMenuButton> prototype;
};

}  // namespace nightjar
