#pragma once

#include "ui/widgets/ui_button.h"

namespace nightjar {

class CanvasGroup;
class Image;
class Sprite;
class Text;
struct UIMenuButtonData;

/// One button of the main menu's row. It is dimmed while locked, and wears a mark and pulses while it has news.
class UIMenuButton : public UIButton {
public:
    enum class State { Active, Locked, Notified };
    enum class Type { Shop, PVP, Missions, Heroes };

    /// A copy of this button that shows one entry.
    Ref<UIMenuButton> Clone(const UIMenuButtonData& buttonData, Ref<Transform> parent);
    void SetState(State newState);
    void SetLocked(bool isLocked);
    void SetNotification(bool isNotified);

    static void Describe(nightjar::Type<UIMenuButton>& described);

private:
    static constexpr float normalAlpha = 1;
    static constexpr float lockedAlpha = 0.3f;

    void OnEnable() override;

    Type type = Type::Shop;
    State state = State::Active;
    Ref<CanvasGroup> content;
    Ref<Image> buttonBG;
    Ref<Sprite> lockedBGSprite;
    Ref<Sprite> unlockedBGSprite;
    Ref<Object> notificationObj;
    Ref<Image> icon;
    Ref<Text> title;
};

}  // namespace nightjar
