/*
 * Starts entrance effects from a preset value and returns the tween, so that a caller can still
 * adjust it.
 */
#include "ui/screens/screen_effects.h"

#include "engine/ui/graphic.h"

namespace nightjar {

Tween ScaleIn(const Component& part, float from, float seconds, Ease ease)
{
    part.GetObject().SetActive(true);
    part.GetTransform().SetLocalScale(from);
    return part.GetTransform().TweenScale(1, seconds).SetEase(ease);
}

Tween PopIn(const Component& part, float from, float seconds)
{
    constexpr float kAmplitude = 1;
    constexpr float kPeriod = 1;
    return ScaleIn(part, from, seconds, Ease::OutElastic).SetEase(Ease::OutElastic, kAmplitude, kPeriod);
}

Tween FadeIn(Graphic& graphic, float seconds)
{
    // This is read before the alpha is zeroed, because it is the value that the tween must return
    // to.
    const float alpha = graphic.Alpha();
    graphic.SetAlpha(0);
    return graphic.TweenAlpha(alpha, seconds);
}

}  // namespace nightjar
