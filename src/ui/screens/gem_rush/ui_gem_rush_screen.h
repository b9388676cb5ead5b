#pragma once

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class Image;
class Rectangle;
class Text;
class UIButton;
class UICurrencyAdder2D;

/// The end of a gem rush: it pays out the coins that the level only counted, as they are or three times over for an
/// advert. Once one claim is made both buttons go, the figure counts down, and the screen fades.
class UIGemRushScreen : public Component {
public:
    static constexpr int claimMultiplier = 3;

    /// After a claim, as the screen starts to fade.
    Event<> EventClose;

    void Appear(int collectedAmount);
    void OnClaim();
    /// When the advert of the triple claim has been watched.
    void OnClaimx3();

    static void Describe(Type<UIGemRushScreen>& type);

private:
    void Init(int amount);
    Routine AppearRoutine();
    void HideButtons();
    /// Empties the figure in five steps over about `timeToReduce` seconds, and closes the screen.
    Routine GiveMeMoney(int amount, float timeToReduce);
    Routine ClaimMultiplyRoutine();
    void Pay(int amount);

    Ref<Rectangle> collectedRT;
    Ref<Image> shade;
    Ref<Image> moneyImage;
    Ref<Text> moneyCollectedText;
    Ref<Text> moneyButtonText;
    Ref<Text> nothanksText;
    Ref<UICurrencyAdder2D> currencyAdder;
    Ref<UIButton> claimBtn;
    Ref<UIButton> claimMultiplyBtn;
    Ref<CanvasGroup> myCanvas;

    int collectedAmount = 0;
    bool claimed = false;
    RoutineHandle appearing;
};

}  // namespace nightjar
