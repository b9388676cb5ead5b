/*
 * Shows a marker that shrinks onto a target and fades away. The overload for a rectangle moves the
 * marker under it, takes its centre and size, and passes them to the other, which plays the
 * sequence. The image is off from waking until then, and the sequence's last step switches it off
 * again.
 */
#include "levels/tutorial/onboarding_clicker_helper.h"

#include "engine/content/type.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"

namespace nightjar {

NIGHTJAR_CLASS(OnboardingClickerHelper);

void OnboardingClickerHelper::Describe(Type<OnboardingClickerHelper>& type)
{
    type.Field("rectangle", &OnboardingClickerHelper::rectangle).Required();
    type.Field("image", &OnboardingClickerHelper::image).Required();
    type.Field("offset", &OnboardingClickerHelper::offset);
    type.Field("startScale", &OnboardingClickerHelper::startScale);
    type.Field("maxOpacity", &OnboardingClickerHelper::maxOpacity);
    type.Field("scaleDownTime", &OnboardingClickerHelper::scaleDownTime);
    type.Field("stayTime", &OnboardingClickerHelper::stayTime);
    type.Field("disappearTime", &OnboardingClickerHelper::disappearTime);
}

void OnboardingClickerHelper::OnWake()
{
    image->SetEnabled(false);
}

void OnboardingClickerHelper::OnDisable()
{
    animation.Kill();
}

void OnboardingClickerHelper::SwapParent(Transform& parent)
{
    rectangle->SetParent(&parent, Keep::World);
    // The count already includes the marker, so this is the last index, drawn over its siblings.
    rectangle->SetSiblingIndex(parent.ChildCount() - 1);
    // Keeping the world placement can change the local scale; at 1, sizes are in the parent's
    // units.
    rectangle->SetLocalScale(1);
}

void OnboardingClickerHelper::ShowHelper(Rectangle& target, float time)
{
    SwapParent(target);
    ShowHelper(target.WorldCenter(), target.Size(), startScale, time);
}

void OnboardingClickerHelper::ShowHelper(Vec3 position, Vec2 sizes, float fromScale, float time)
{
    // An older sequence would fight over the size and could switch the image off midway.
    animation.Kill();
    rectangle->SetPosition(position);
    // The offset goes on both sides: 100 by 40 with an offset of 10 is 120 by 60, and a
    // `fromScale` of 2 starts at 240 by 120.
    const Vec2 padded = sizes + Vec2(2 * offset, 2 * offset);
    rectangle->SetOwnSize(padded * fromScale);
    image->SetAlpha(0);
    image->SetEnabled(true);

    animation = Sequence::Create(this);
    animation.Append(rectangle->TweenOwnSize(padded, scaleDownTime * time).SetEase(Ease::OutSine));
    animation.Join(image->TweenAlpha(maxOpacity, scaleDownTime * time));
    // `stayTime` is the length of the fade-out, and `disappearTime` that of the pause after it,
    // when the image is already transparent. `time` multiplies every phase.
    animation.Append(image->TweenAlpha(0, stayTime * time));
    animation.AppendPause(disappearTime * time);
    animation.AppendCallback([this] { image->SetEnabled(false); });
}

}  // namespace nightjar
