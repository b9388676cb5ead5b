#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "levels/modes/game_mode_type.h"

namespace nightjar {

class Image;

/// One level on the pack's bar. Its picture tells the kind of level, and its colour how far the player is.
class UILevelProgessLevelIcon : public Component {
public:
    enum class State {
        Clear,            ///< still to come
        Red,              ///< passed
        YellowBlinking,   ///< being played
        TransitionToRed,  ///< passed just now
        RedBlinking,      ///< passed, but about to be lost
        KOSTYL_STATE,     ///< lost: it flashes and leaves a blank
    };

    void SetLevelType(GameModeType type);
    void SetState(State state, float startTimerValue);
    State GetState() const { return iconState; }
    void SetBlinkingColor(Color color) { blinkingColor = color; }
    void SetPassedColor(Color color) { passedColor = color; }

    static void Describe(Type<UILevelProgessLevelIcon>& type);

private:
    void OnFrame() override;

    void BlinkTowards(Color color);
    void Stamp();
    void FlashAway();

    Ref<Image> defaultIcon;
    Ref<Image> shopIcon;
    Ref<Image> gemIcon;
    Ref<Image> activeImage;
    Color defaultColor;
    Color passedColor;
    Color blinkingColor;
    float blinkSpeed = 0;  // radians a second
    State iconState = State::Clear;
    float timer = 0;  // seconds in this state
};

}  // namespace nightjar
