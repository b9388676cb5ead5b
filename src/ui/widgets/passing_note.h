#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class CanvasGroup;
class Rectangle;

/// Makes a note that has just been put on a canvas pop up, drift upwards and fade. Whoever made it destroys it.
class PassingNote : public Component {
public:
    static void Describe(Type<PassingNote>& type);

private:
    void OnWake() override;

    Ref<Rectangle> body;
    Ref<CanvasGroup> group;
    float rise = 160;
    float lifetime = 2.5f;  // seconds
};

}  // namespace nightjar
