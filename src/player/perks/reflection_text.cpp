/*
 * Plays one run of the pop-up word: AppearWithAnimation stops old tweens, places and shrinks it,
 * then lets it swell, pause, and rise while fading. Release ends the run by restoring the scale
 * and raising EventReleased. OnWake has to come first, as it caches the transform that the other
 * methods move. Between runs the word is hidden by zero alpha.
 */
#include "player/perks/reflection_text.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/world_text.h"
#include "levels/camera/camera_controller2.h"

namespace nightjar {

namespace {

constexpr float kPoppedScale = 0.3f;  // of its full size

}  // namespace

NIGHTJAR_CLASS(ReflectionText);

void ReflectionText::Describe(Type<ReflectionText>& type)
{
    type.Field("text", &ReflectionText::text).Required();
    type.Field("scalingEase", &ReflectionText::scalingEase);
    type.Field("scalingTime", &ReflectionText::scalingTime);
    type.Field("delayBeforeFadeOut", &ReflectionText::delayBeforeFadeOut);
    type.Field("moveUpEase", &ReflectionText::moveUpEase);
    type.Field("moveUp", &ReflectionText::moveUp);
    type.Field("alfaFadingEase", &ReflectionText::alfaFadingEase);
    type.Field("animationTime", &ReflectionText::animationTime);
}

void ReflectionText::OnWake()
{
    cachedTransform = GetTransform();
    text->SetAlpha(0);
}

void ReflectionText::OnAfterFrame()
{
    if (const Ref<CameraController2> camera = CameraController2::Instance()) {
        cachedTransform->SetRotation(camera->armTransform->Rotation());
    }
}

void ReflectionText::AppearWithAnimation(Vec3 localPosition)
{
    Tweens::Kill(this);
    Tweens::Kill(cachedTransform.Get());
    Tweens::Kill(text.Get());

    cachedTransform->SetLocalPosition(localPosition);
    // Read before the shrink below, because the swell ends at this size and Release puts it back.
    const Vec3 scale = cachedTransform->LocalScale();
    cachedTransform->SetLocalScale(kPoppedScale);
    text->SetAlpha(1);

    // A world-space goal, taken after the local placement so that the rise starts from the new
    // spot.
    const Vec3 risen = cachedTransform->Position() + cachedTransform->Up() * moveUp;
    // With the default times a run lasts 0.2 + 0.1 + 0.4 = 0.7 s; the fade is joined to the rise,
    // so both share the last 0.4 s.
    showing = Sequence::Create(this)
                  .Append(cachedTransform->TweenScale(scale, scalingTime).SetEase(scalingEase))
                  .AppendPause(delayBeforeFadeOut)
                  .Append(cachedTransform->TweenPosition(risen, animationTime).SetEase(moveUpEase))
                  .Join(text->TweenAlpha(0, animationTime).SetEase(alfaFadingEase));
    showing.OnComplete([this, scale] { Release(scale); });
}

void ReflectionText::Release(Vec3 scale)
{
    showing.Rewind();
    // The next run reads the present scale as its target, so a word left at the popped size would
    // not swell again.
    cachedTransform->SetLocalScale(scale);
    text->SetAlpha(0);
    EventReleased.Raise(this);
}

}  // namespace nightjar
