#pragma once

#include "engine/base/ref.h"
#include "engine/content/type.h"

namespace nightjar {

class Transform;

/// Tells whether the hero stands inside a circle on the floor. It remembers the answer until it is reset.
class PlayerInsideDetector {
public:
    void Setup(Ref<Transform> transform, float radius);
    void ResetDetector() { detected = false; }
    bool IsPlayerInside();

    static void Describe(Type<PlayerInsideDetector>& type);

private:
    Ref<Transform> circleTransform;
    float circleRadius = 0;  // metres
    bool detected = false;
};

}  // namespace nightjar
