#pragma once

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace nightjar {

class Button;
class Image;
class Text;

/// A button for switching weapons, with the parts of its face. Only its press is passed on.
class UIWeaponButtonNode : public Component {
public:
    Event<> EventSwitchWeaponButtonPressed;

    static void Describe(Type<UIWeaponButtonNode>& type);

private:
    void OnWake() override;

    Ref<Button> weaponBtn;
    Ref<Text> ammoText;
    Ref<Image> weaponIcon;
    Ref<Image> ammoIcon;
    Ref<Image> weaponBackImage;
    Ref<Image> weaponInactiveImage;
    Ref<Image> weaponActiveImage;
    Color ammoEndedColor;
    float ammoEndedDelay = 0;  // seconds
};

}  // namespace nightjar
