/*
 * Shows a picture over a point and moves it to and fro every frame while the component is enabled.
 * Show and Hide switch the picture and the component together, so the frame work stops with the
 * picture.
 */
#include "levels/tutorial/ui_onboarding_hand.h"

#include "engine/content/type.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

#include <numbers>

namespace nightjar {

NIGHTJAR_CLASS(UIOnboardingHand);

void UIOnboardingHand::Describe(Type<UIOnboardingHand>& type)
{
    type.Field("hand", &UIOnboardingHand::hand).Required();
    type.Field("movementDelta", &UIOnboardingHand::movementDelta);
    type.Field("frequency", &UIOnboardingHand::frequency);
    type.Field("autoShow", &UIOnboardingHand::autoShow);
    type.Field("offset", &UIOnboardingHand::offset);
}

void UIOnboardingHand::OnWake()
{
    hand->SetEnabled(false);
    SetEnabled(false);
    if (autoShow) {
        Show();
        // With no target given, the place where the picture stands in the scene becomes the base
        // of the bob.
        pos0 = hand->GetTransform().Position();
    }
}

void UIOnboardingHand::Show()
{
    hand->SetAlpha(0);
    hand->TweenAlpha(1, 0.5f);
    hand->SetEnabled(true);
    SetEnabled(true);
}

void UIOnboardingHand::Show(Ref<Transform> target, Vec3 newOffset)
{
    offset = newOffset;
    // The position is read once, so the hand does not follow a target that moves later.
    pos0 = target->Position();
    Show();
}

void UIOnboardingHand::Hide()
{
    SetEnabled(false);
    hand->SetEnabled(false);
}

void UIOnboardingHand::OnFrame()
{
    timer += Time::Delta();
    // The absolute value folds the sine into humps from 0 to 1, one in 1 / frequency seconds: at
    // 1.5, a peak at 0.33 s and back at 0.67 s.
    const float bob = std::abs(std::sin(frequency * std::numbers::pi_v<float> * timer));
    // The offset and the bob are in the canvas's units, as the rest of the interface is laid out.
    const Transform& own = GetTransform();
    const Vec3 local = offset + Vec3(movementDelta.x, movementDelta.y, 0) * bob;
    // Taking away the component's own position leaves just the shift, turned and scaled from
    // canvas units into the world.
    hand->GetTransform().SetPosition(pos0 + own.PointToWorld(local) - own.Position());
}

}  // namespace nightjar
