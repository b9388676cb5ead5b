/*
 * Drives a list of changing numbers and writes them into the object's own transform. `OnStart`
 * binds each element and places its first value, and `OnFrame` advances them once the delay is
 * over. They are written in list order, so the later of two that share a place and axis wins.
 */
#include "services/motion/simple_animation.h"

#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace nightjar {

void AnimationElement::Describe(Type<AnimationElement>& type)
{
    type.Field("generator", &AnimationElement::generator).Required();
    type.Field("placer", &AnimationElement::placer).Required();
}

void AnimationElement::Init(Ref<Transform> moved)
{
    transform = moved;
    // Starts from the transform's present value, which becomes the middle of a relative range.
    generator.Init(placer.GetNumber(*transform));
    placer.Apply(*transform, generator.Number());
}

void AnimationElement::Advance(float delta)
{
    generator.Advance(delta);
    placer.Apply(*transform, generator.Number());
}

NIGHTJAR_CLASS(SimpleAnimation);

void SimpleAnimation::Describe(Type<SimpleAnimation>& type)
{
    type.Field("delay", &SimpleAnimation::delay);
    type.Field("elements", &SimpleAnimation::elements);
    type.Shorthand("elements");
}

void SimpleAnimation::OnStart()
{
    for (AnimationElement& element : elements) {
        element.Init(GetTransform());
    }
}

void SimpleAnimation::OnFrame()
{
    delayTimer += Time::Delta();
    // The first values already show during the delay. The frame that crosses it counts in full:
    // with a delay of 1 and frames of 0.4, the third frame moves by 0.4.
    if (delayTimer > delay) {
        for (AnimationElement& element : elements) {
            element.Advance(Time::Delta());
        }
    }
}

}  // namespace nightjar
