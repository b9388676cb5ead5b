/*
 * Runs the iris as a scale tween over a set of images, with a plain black image covering the
 * moments when the iris stands closed. Waking puts up the blackness, and a timer from OnStart then
 * calls Out, which opens the iris and raises EventOutEnd. In runs the other way and raises
 * EventInEnd after a short dark pause. Both go through Sweep, which needs the rectangle that
 * OnWake stores.
 */
#include "ui/shell/ui_transition.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "foundation/timers/singleton_timer.h"
#include "services/audio/audio_manager.h"

namespace nightjar {
namespace {

constexpr float kDarkBeforeOpening = 0.33f;  // seconds
constexpr float kDarkAfterClosing = 0.2f;

}  // namespace

NIGHTJAR_CLASS(UITransition);

void UITransition::Describe(Type<UITransition>& type)
{
    type.Field("scMax", &UITransition::scMax);
    type.Field("scMin", &UITransition::scMin);
    type.Field("inTime", &UITransition::inTime);
    type.Field("outTime", &UITransition::outTime);
    type.Field("inEase", &UITransition::inEase);
    type.Field("outEase", &UITransition::outEase);
    type.Field("visuals", &UITransition::visuals).Required();
    type.Field("blackness", &UITransition::blackness).Required();
    type.Method("In", &UITransition::In);
    type.Rule(NeedsRectangle);
}

void UITransition::In()
{
    AudioManager::PlayAtPosition(AudioPlace::UI_FadeIn, GetTransform().Position());
    // The level is being left, so nothing behind the iris may be pressed any more.
    for (const Ref<Image>& image : visuals) {
        image->SetCatchesPointer(true);
    }
    // The blackness returns only when the sweep ends, because at scMin the iris still has a scale
    // of 0.2 and not zero. It stays on while the timer runs, so listeners to EventInEnd act behind
    // a dark screen.
    Sweep(scMax, scMin, inTime).SetEase(inEase).OnComplete([this] {
        blackness->SetEnabled(true);
        SingletonTimer::AddTimer(kDarkAfterClosing, [this] { EventInEnd.Raise(); });
    });
}

void UITransition::Out()
{
    AudioManager::PlayAtPosition(AudioPlace::UI_FadeOut, GetTransform().Position());
    Sweep(scMin, scMax, outTime).SetEase(outEase).OnComplete([this] {
        ShowVisuals(false);
        EventOutEnd.Raise();
    });
}

void UITransition::OnWake()
{
    _rt = Rectangle::Of(*this);
    ShowVisuals(true);
    blackness->SetEnabled(true);
}

void UITransition::OnStart()
{
    SingletonTimer::AddTimer(kDarkBeforeOpening, [this] { Out(); });
}

Tween UITransition::Sweep(float fromScale, float toScale, float seconds)
{
    // Out hides the images when it ends, so a later In has to bring them back before it can scale
    // them. The blackness must go, or it would cover the moving iris.
    ShowVisuals(true);
    blackness->SetEnabled(false);
    _rt->SetLocalScale(fromScale);
    return _rt->TweenScale(toScale, seconds);
}

void UITransition::ShowVisuals(bool shown)
{
    for (const Ref<Image>& image : visuals) {
        image->SetEnabled(shown);
    }
}

}  // namespace nightjar
