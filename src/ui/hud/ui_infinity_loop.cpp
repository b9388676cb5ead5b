/*
 * Runs the drag hint: a finger looping along points of the layout beside a pulsing text, with the
 * whole group fading in and out. Enabling the object starts the loops, and disabling it stops them
 * along with the fades. The finger follows positions copied at the start, so OnFrame starts it all
 * again when the screen size or the canvas scale changes.
 */
#include "ui/hud/ui_infinity_loop.h"

#include "engine/content/type.h"
#include "engine/platform/screen.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace nightjar {
namespace {

constexpr float kAppearDelay = 0.3f;  // seconds
constexpr float kAppearTime = 1;
constexpr float kHideTime = 0.3f;

}  // namespace

NIGHTJAR_CLASS(UIInfinityLoop);

void UIInfinityLoop::Describe(Type<UIInfinityLoop>& type)
{
    type.Field("canvasGroup", &UIInfinityLoop::canvasGroup).Required();
    type.Field("finger", &UIInfinityLoop::finger).Required();
    type.Field("dragText", &UIInfinityLoop::dragText).Required();
    type.Field("pathObjects", &UIInfinityLoop::pathObjects).Required();
    type.Field("fingerAnimationTime", &UIInfinityLoop::fingerAnimationTime);
    type.Field("textOpacity", &UIInfinityLoop::textOpacity);
    type.Field("textAnimationTime", &UIInfinityLoop::textAnimationTime);
}

void UIInfinityLoop::Appear()
{
    GetObject().SetActive(true);
    // Switching the object on can run OnEnable, which sets the alpha to 1, so the group is made
    // transparent only afterwards.
    StopFading();
    canvasGroup->SetAlpha(0);
    appearSequence = Sequence::Create(this).AppendPause(kAppearDelay).Append(canvasGroup->TweenAlpha(1, kAppearTime));
}

void UIInfinityLoop::Hide()
{
    // An appearance still waiting or under way would otherwise pull the alpha back up.
    StopFading();
    canvasGroup->TweenAlpha(0, kHideTime).OnComplete([this] { GetObject().SetActive(false); });
}

void UIInfinityLoop::OnEnable()
{
    StartAnimation();
}

void UIInfinityLoop::OnFrame()
{
    // The path is in the world, and its points have moved with the layout.
    if (Screen::Size() != canvasSizes || Canvas::PixelsPerUnit() != canvasScale) {
        StartAnimation();
    }
}

void UIInfinityLoop::StartAnimation()
{
    // Remembered along with the path, so that OnFrame restarts once for a change and not on every
    // frame after it.
    canvasSizes = Screen::Size();
    canvasScale = Canvas::PixelsPerUnit();

    StopTweens();
    canvasGroup->SetAlpha(1);
    finger->SetAnchoredPosition({});
    dragText->SetColor(Color::White);

    std::vector<Vec3> path;
    for (const Ref<Rectangle>& point : pathObjects) {
        path.push_back(point->Position());
    }
    finger->TweenPath(std::move(path), fingerAnimationTime).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    // Yoyo runs the fade there and back: by default from 1 to 0.5 in 2 s, then 2 s up again.
    dragText->TweenAlpha(textOpacity, textAnimationTime).SetLoops(Tween::kForever, LoopMode::Yoyo);
}

void UIInfinityLoop::StopFading()
{
    appearSequence.Kill();
    Tweens::Kill(canvasGroup.Get());
}

void UIInfinityLoop::StopTweens()
{
    StopFading();
    Tweens::Kill(finger.Get());
    Tweens::Kill(dragText.Get());
}

}  // namespace nightjar
