#pragma once

#include "engine/scene/component.h"
#include "services/motion/float_generator.h"
#include "services/motion/float_placer.h"

namespace nightjar {

/// One changing number, and where on a transform it goes.
class AnimationElement {
public:
    void Init(Ref<Transform> moved);
    void Advance(float delta);

    static void Describe(Type<AnimationElement>& type);

private:
    FloatGenerator generator;
    FloatPlacer placer;
    Ref<Transform> transform;
};

/// Decorative motion that needs no clip: a spinning coin, a bobbing arrow, a breathing button.
class SimpleAnimation : public Component {
public:
    static void Describe(Type<SimpleAnimation>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    float delay = 0;  // seconds
    List<AnimationElement> elements;
    float delayTimer = 0;
};

}  // namespace nightjar
