#pragma once

#include "engine/math/color.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class Image;
class Rectangle;
class UIButton;
class UILevelProgessNode;

/// Shows how much of the contract is at stake, and asks whether to replay the level or to give it all up.
class UILastChancePopup : public Component {
public:
    Event<> EventReviveButton;
    Event<> EventReviveButtonJifen;
    Event<> EventLoseProgressButton;

    void Init();
    void Appear();
    void Disappear(std::function<void()> onComplete);

    /// The advert has been watched to its end.
    void OnReviveButton();
    /// The buttons stay in use, as there may be no free revive left.
    void OnReviveButtonJifen();
    void OnLoseProgressButton();
    void OnEnergyChanged(int value);
    void MakeAllTheButtonsNonInteractable();
    /// Calls `onFinished` once `duration` seconds of game time have gone by.
    Routine WaitSecs(float duration, std::function<void()> onFinished);

    static void Describe(Type<UILastChancePopup>& type);

private:
    static constexpr float additionalLineWidth = 28;

    void OnWake() override { Init(); }
    void RefreshAdvertButton();
    Routine AppearRoutine();

    Ref<UILevelProgessNode> levelProgessNode;
    Ref<UIButton> reviveButton;
    Ref<UIButton> reviveButtonByJifen;
    Ref<UIButton> loseProgressButton;
    Ref<CanvasGroup> canvasGroup;
    Ref<Transform> animationDummy;

    // A line from the failed level back to an arrow under the first.
    Ref<Image> arrow;
    Ref<Rectangle> lineStartRT;
    Ref<Rectangle> lineRT;

    Color blinkingColor;
    Color passedColor;
    Color loseProgressColor;
};

}  // namespace nightjar
