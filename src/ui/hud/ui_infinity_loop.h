#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/sequence.h"

namespace nightjar {

class CanvasGroup;
class Rectangle;
class Text;

/// The hint to drag: a finger that runs round a loop, by a line that pulses.
class UIInfinityLoop : public Component {
public:
    void Appear();
    void Hide();

    static void Describe(Type<UIInfinityLoop>& type);

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { StopTweens(); }

    void StartAnimation();
    void StopFading();
    void StopTweens();

    Ref<CanvasGroup> canvasGroup;
    Ref<Rectangle> finger;
    Ref<Text> dragText;
    List<Ref<Rectangle>> pathObjects;
    float fingerAnimationTime = 2;  // seconds
    float textOpacity = 0.5f;
    float textAnimationTime = 2;
    Sequence appearSequence;
    Vec2 canvasSizes;  // as they were when the finger's path was read
    float canvasScale = 0;
};

}  // namespace nightjar
