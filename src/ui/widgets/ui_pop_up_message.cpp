/*
 * `Init` sets the place and words, and `AnimateMessage` resets the look and plays one sequence,
 * whose end calls `Release`. That stills the line and tells its owner through `EventReleased` that
 * it can be used again.
 */
#include "ui/widgets/ui_pop_up_message.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text.h"

namespace nightjar {
namespace {

constexpr float kGrowingShare = 0.5f;  // of the flight's time

}  // namespace

NIGHTJAR_CLASS(UIPopUpMessage);

void UIPopUpMessage::Describe(Type<UIPopUpMessage>& type)
{
    type.Field("messageText", &UIPopUpMessage::messageText).Required();
    type.Rule(NeedsRectangle);
}

void UIPopUpMessage::Init(Vec3 position, const std::string& message)
{
    GetTransform().SetPosition(position);
    if (!message.empty()) {
        messageText->SetText(message);
    }
}

void UIPopUpMessage::AnimateMessage(const AnimationParams& params)
{
    Rectangle& rectangle = Rectangle::Of(*this);
    rectangle.SetLocalScale(0);
    rectangle.SetPosition(params.startPosition);
    messageText->SetColor(params.color);
    // Read after the line is placed, since the rise is measured from there.
    const float restY = rectangle.AnchoredPosition().y + params.offsetY;

    sequence = Sequence::Create(this);
    // With a flight of 0.75, a pause of 0.5 and a fade of 0.5, the line is full size at 0.375
    // seconds, stops rising at 0.75, and fades from 1.25 to 1.75.
    sequence.Append(rectangle.TweenScale(1, params.flyTime * kGrowingShare))
        .Join(rectangle.TweenAnchoredY(restY, params.flyTime))
        .AppendPause(params.delay)
        .Append(messageText->TweenAlpha(0, params.fadeTime))
        .Join(rectangle.TweenAnchoredY(restY + params.offsetY * params.disappearPercent, params.fadeTime))
        .SetEase(Ease::OutSine)
        .OnComplete([this] { Release(); });
}

void UIPopUpMessage::Release()
{
    GetObject().SetActive(false);
    // A release in mid-flight must end the sequence, or its completion would release the line a
    // second time.
    sequence.Kill();
    Tweens::Kill(&GetTransform());
    Tweens::Kill(messageText.Get());
    // Comes last, because a listener may put the line back into a pool, and it has to be still by
    // then.
    EventReleased.Raise(this);
}

}  // namespace nightjar
