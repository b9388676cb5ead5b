#pragma once

#include "engine/base/event.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include <string>

namespace nightjar {

class CanvasGroup;
class Image;
class Rectangle;
class UIKillText;
class UIWeaponButtonNode;

/// What lies over the level during play: the flash of a kill, the words of a combo, and passing messages.
class UIGameMenu : public Component {
public:
    Event<> EventSwitchWeaponButtonPressed;

    void Appear();
    void FlashScreen();
    void ShowComboKillWord(const std::string& word, Color comboKill, bool big);
    /// `position` counts from where such messages usually begin.
    void SetFlyingMessage(Vec3 position, const std::string& message);

    static void Describe(Type<UIGameMenu>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnSwitchWeapon() { EventSwitchWeaponButtonPressed.Raise(); }

    Ref<CanvasGroup> canvasGroup;
    Ref<Image> flash;
    Ref<UIKillText> killsText;
    Ref<UIWeaponButtonNode> weaponButton;  // may be absent
    Ref<Object> animationComingSoon;       // a message that flies by itself
    Ref<Rectangle> flyingParent;
    Vec3 soonShift;
};

}  // namespace nightjar
