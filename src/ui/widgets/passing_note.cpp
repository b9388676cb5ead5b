/*
 * On waking, starts tweens that need no further calls: a pop in scale, a rise over the whole
 * lifetime, and a fade that ends together with the rise.
 */
#include "ui/widgets/passing_note.h"

#include "engine/content/type.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rectangle.h"

namespace nightjar {
namespace {

constexpr float kStartScale = 0.3f;
constexpr float kPopTime = 0.3f;  // seconds
constexpr float kFadeTime = 0.4f;

}  // namespace

NIGHTJAR_CLASS(PassingNote);

void PassingNote::Describe(Type<PassingNote>& type)
{
    type.Field("body", &PassingNote::body).Required();
    type.Field("group", &PassingNote::group).Required();
    type.Field("rise", &PassingNote::rise);
    type.Field("lifetime", &PassingNote::lifetime);
}

void PassingNote::OnWake()
{
    body->SetLocalScale(kStartScale);
    body->TweenScale(1, kPopTime).SetEase(Ease::OutBack);
    body->TweenAnchoredY(body->AnchoredPosition().y + rise, lifetime).SetEase(Ease::OutCubic);
    // With a lifetime of 2.5 the fade waits 2.1 seconds. A lifetime below 0.4 would make this
    // delay negative.
    group->TweenAlpha(0, kFadeTime).SetDelay(lifetime - kFadeTime);
}

}  // namespace nightjar
