/*
 * Moves its rectangle to a start point high up, drops it to its authored height, and then springs
 * its scale back to 1.
 */
#include "ui/screens/menu/ui_logo_appear.h"

#include "engine/ui/graphic.h"

namespace nightjar {

namespace {

constexpr Vec2 kStartPosition{0, 1400};
constexpr Vec3 kFallingScale{0.7f, 1.3f, 1};
constexpr float kFallTime = 0.3f;
constexpr float kWobbleTime = 1;

}  // namespace

NIGHTJAR_CLASS(UILogoAppear);

void UILogoAppear::Describe(Type<UILogoAppear>& type)
{
    type.Rule(NeedsRectangle);
}

void UILogoAppear::OnStart()
{
    Rectangle& rect = Rectangle::Of(*this);
    // Read before the rectangle is moved, or the landing height would be lost. Only y is tweened,
    // so x stays at the 0 of kStartPosition.
    const float restingY = rect.AnchoredPosition().y;
    rect.SetAnchoredPosition(kStartPosition);
    rect.SetLocalScale(kFallingScale);
    rect.TweenAnchoredY(restingY, kFallTime).SetEase(Ease::InSine);
    rect.TweenScale(1, kWobbleTime).SetEase(Ease::OutElastic).SetDelay(kFallTime);
}

}  // namespace nightjar
