/*
 * Draws a contract's mark as a background with a tick over it. SetState picks the background and
 * switches the tick on or off at once, except for ToComplete, where StampTick animates it in.
 * SetScale works on sizes and StampTick on the local scale, so neither undoes the other.
 */
#include "ui/hud/ui_location_bar_node.h"

#include "engine/content/type.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"

namespace nightjar {
namespace {

constexpr float kStampScale = 1.6f;
constexpr float kStampDelay = 0.12f;  // seconds
constexpr float kStampFadeTime = 0.2f;
constexpr float kStampTime = 0.5f;

}  // namespace

NIGHTJAR_CLASS(UILocationBarNode);

void UILocationBarNode::Describe(Type<UILocationBarNode>& type)
{
    type.Field("backImage", &UILocationBarNode::backImage).Required();
    type.Field("tickImage", &UILocationBarNode::tickImage).Required();
    type.Field("backCompleted", &UILocationBarNode::backCompleted).Required();
    type.Field("backEmpty", &UILocationBarNode::backEmpty).Required();
}

void UILocationBarNode::SetState(State state)
{
    switch (state) {
    case State::Empty:
    case State::Completed:
        backImage->SetSprite(state == State::Empty ? backEmpty : backCompleted);
        tickImage->GetObject().SetActive(state == State::Completed);
        return;
    case State::ToComplete:
        backImage->SetSprite(backCompleted);
        StampTick();
        return;
    }
    throw Fault("state is out of range");
}

// The factor is applied to the present sizes, so calls multiply: 1.5 twice gives 2.25. The tick's
// offset is scaled too, which keeps it at the same relative spot on the background.
void UILocationBarNode::SetScale(float scale)
{
    Rectangle& back = backImage->GetRectangle();
    Rectangle& tick = tickImage->GetRectangle();
    back.SetOwnSize(back.OwnSize() * scale);
    tick.SetOwnSize(tick.OwnSize() * scale);
    tick.SetAnchoredPosition(tick.AnchoredPosition() * scale);
}

Vec2 UILocationBarNode::GetAnchoredPosition() const
{
    return Vec2(backImage->GetTransform().Position());
}

void UILocationBarNode::StampTick()
{
    tickImage->SetAlpha(0);
    tickImage->GetTransform().SetLocalScale(kStampScale);
    // The tick may still be inactive from Empty; it is switched on as the delayed fade begins,
    // while its alpha is 0.
    tickImage->TweenAlpha(1, kStampFadeTime).SetDelay(kStampDelay).OnStart([this] {
        tickImage->GetObject().SetActive(true);
    });
    tickImage->GetTransform().TweenScale(1, kStampTime).SetDelay(kStampDelay).SetEase(Ease::OutElastic);
}

}  // namespace nightjar
