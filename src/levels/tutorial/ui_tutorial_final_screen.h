#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class Image;
class Rectangle;
class Text;
class UIButton;
class UICurrencyAdder2D;

/// Congratulates the player on finishing the tutorial, and pays him for it when he goes on.
class UITutorialFinalScreen : public Component {
public:
    /// The player has gone on, and the screen is fading out.
    Event<> EventClose;

    void AppearTutor();
    void Appear();
    /// The play button.
    void Continue();

    static void Describe(Type<UITutorialFinalScreen>& type);

private:
    void Check(Complaints& complaints) const;
    void HideParts();
    Routine AppearRoutine();
    Routine CountDown(int amount, float time);

    int goldCount = 0;
    bool tutorScreen = false;  // only then does the shade fade in
    Ref<Image> shade;
    Ref<Image> ninjaImage;
    Ref<Rectangle> rewardTransform;  // optional
    Ref<Text> tutorText;
    Ref<Text> tutorCompletedText;
    Ref<CanvasGroup> myCanvas;
    Ref<UIButton> playButton;
    Ref<UICurrencyAdder2D> currencyAdder;
    Ref<Image> moneyImage;
    Ref<Text> moneyCollectedText;
    Ref<Text> rewardTitle;
};

}  // namespace nightjar
