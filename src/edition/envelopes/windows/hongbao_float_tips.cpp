/*
 * Creates a message from a template, lifts it above the other canvases, and removes it after a
 * delay and a fade. Show fills in the new object and starts HideAfter on it, so each message runs
 * its own course and needs no owner.
 */
#include "edition/envelopes/windows/hongbao_float_tips.h"

#include "edition/envelopes/windows/hongbao_uis.h"
#include "engine/content/content.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>

namespace nightjar::HongbaoStarter {
namespace {

constexpr float kFadeSeconds = 0.5f;  // real time
constexpr float kRise = 100;          // canvas units
constexpr float kRiseSpeed = 200;     // canvas units a second
constexpr int kLast = std::numeric_limits<int>::max();

}  // namespace

NIGHTJAR_CLASS(HongbaoFloatTips);

void HongbaoFloatTips::Describe(Type<HongbaoFloatTips>& type)
{
    type.Field("canvas", &HongbaoFloatTips::canvas).Required();
    type.Field("canvasGroup", &HongbaoFloatTips::canvasGroup).Required();
    type.Field("txtMsg", &HongbaoFloatTips::txtMsg).Required();
    type.Field("mask", &HongbaoFloatTips::mask).Required();
    type.Field("canvasGroupMask", &HongbaoFloatTips::canvasGroupMask).Required();
}

void HongbaoFloatTips::Show(const std::string& msg, float delayHideSeconds)
{
    const Ref<HongbaoFloatTips> tip = Instantiate(Content::Load<HongbaoFloatTips>(kTemplate));
    tip->canvasGroup->SetAlpha(1);
    tip->canvasGroupMask->SetAlpha(1);
    // Set before the routine starts, so the routine needs no reference to the caller's string.
    tip->txtMsg->SetText(msg);
    tip->StartRoutine(tip->HideAfter(delayHideSeconds));
}

void HongbaoFloatTips::OnWake()
{
    GetTransform().SetSiblingIndex(kLast);
    // Measured once, before either canvas is moved, so that the backdrop's new order does not
    // count towards the text's. A highest order of 1000 puts the backdrop at 1001 and the text at
    // 1002; both stop at the limit for tips.
    const int highest = HongbaoUIs::HighestSortOrder();
    mask->SetSortingOrder(std::min(highest + 1, HongbaoUIs::MAX_CANVAS_SORT_ORDER_tips));
    canvas->SetSortingOrder(std::min(highest + 2, HongbaoUIs::MAX_CANVAS_SORT_ORDER_tips));
}

Routine HongbaoFloatTips::HideAfter(float seconds)
{
    co_await RealSeconds(seconds);
    Transform& text = txtMsg->GetTransform();
    // Rising 100 units at 200 a second takes 0.5 seconds, the same as the fade, so changing one
    // constant alone would make them end apart.
    const Vec3 top = text.LocalPosition() + Vec3{0, kRise, 0};
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        // Waiting first means that the delta read next belongs to a frame of the fade and not to
        // the delay before it.
        co_await EndOfFrame();
        elapsed += Time::RealDelta();
        text.SetLocalPosition(MoveTowards(text.LocalPosition(), top, kRiseSpeed * Time::RealDelta()));
        const float alpha = 1 - elapsed / kFadeSeconds;
        canvasGroup->SetAlpha(alpha);
        canvasGroupMask->SetAlpha(alpha);
    }
    Destroy(Ref<Object>(GetObject()));
}

}  // namespace nightjar::HongbaoStarter
