#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace nightjar {

class Image;
class Rectangle;

/// The iris between levels. A level begins behind it and it opens by itself; the level's end closes it.
class UITransition : public Component {
public:
    /// It has closed, and the screen has been dark for a moment.
    Event<> EventInEnd;
    /// It has opened.
    Event<> EventOutEnd;

    /// Closes it.
    void In();
    /// Opens it.
    void Out();

    static void Describe(Type<UITransition>& type);

private:
    void OnWake() override;
    void OnStart() override;

    Tween Sweep(float fromScale, float toScale, float seconds);
    void ShowVisuals(bool shown);

    float scMax = 33;
    float scMin = 0.2f;
    float inTime = 0.3f;  // seconds
    float outTime = 0.3f;
    Ease inEase = Ease::OutQuad;
    Ease outEase = Ease::InQuad;
    List<Ref<Image>> visuals;
    Ref<Image> blackness;
    Ref<Rectangle> _rt;
};

}  // namespace nightjar
