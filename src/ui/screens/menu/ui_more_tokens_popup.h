#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Image;
class Rectangle;
class Text;
class UIButton;
class UICurrencyAdder2D;

/// Offers hero tokens for an advert, at most once in a level. The way to decline comes in last.
class UIMoreTokensPopup : public Component {
public:
    Event<> EventClosed;

    bool ShouldAppear() const;
    void Build();
    void Appear();
    void Disappear();
    /// The advert has been watched to its end.
    void GiveTokens();

    static void Describe(Type<UIMoreTokensPopup>& type);

private:
    void Check(Complaints& complaints) const;
    void LockButtons();
    Routine AppearRoutine();
    Routine CountDown(float seconds);

    int tokensAmount = 20;
    Ref<Rectangle> panelRT;
    Ref<Text> tokensAmountText;
    Ref<Image> tokenIcon;
    Ref<UIButton> claimButton;
    Ref<UIButton> closeButton;
    Ref<UICurrencyAdder2D> tokensAdder;
    bool appeared = false;
};

}  // namespace nightjar
