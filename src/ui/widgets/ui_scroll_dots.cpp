/*
 * Both setters put out the dot that was lit last, light the new one and remember it in
 * `unactiveDot`, either blending or at once. Indices must lie within `dots`.
 */
#include "ui/widgets/ui_scroll_dots.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"

namespace nightjar {
namespace {

constexpr float kBlendTime = 0.2f;  // seconds

}  // namespace

NIGHTJAR_CLASS(UIScrollDots);

void UIScrollDots::Describe(Type<UIScrollDots>& type)
{
    type.Field("dots", &UIScrollDots::dots).Required();
    type.Field("activeColor", &UIScrollDots::activeColor);
    type.Field("unactiveColor", &UIScrollDots::unactiveColor);
}

void UIScrollDots::SetupDots(int count)
{
    for (int i = 0; i < dots.Count(); ++i) {
        dots[i]->GetObject().SetActive(i < count);
    }
}

void UIScrollDots::SetActiveDot(int activeDot)
{
    // Dimming comes first: if both indices are the same, the second call stops the dimming and the
    // dot ends up lit.
    StilledDot(unactiveDot).TweenColor(unactiveColor, kBlendTime);
    StilledDot(activeDot).TweenColor(activeColor, kBlendTime);
    unactiveDot = activeDot;
}

void UIScrollDots::SetActiveDotInstant(int activeDot)
{
    StilledDot(unactiveDot).SetColor(unactiveColor);
    StilledDot(activeDot).SetColor(activeColor);
    unactiveDot = activeDot;
}

Image& UIScrollDots::StilledDot(int index) const
{
    Image& dot = *dots[index];
    // A blend left over from a quick turn would go on to overwrite the new colour.
    Tweens::Kill(&dot);
    return dot;
}

}  // namespace nightjar
