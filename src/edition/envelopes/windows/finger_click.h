#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar::HongbaoStarter {

/// A pointing finger that taps back and forth between two poses, in real time.
class FingerClick : public Component {
public:
    static void Describe(Type<FingerClick>& type);

private:
    static constexpr float kArrived = 0.00001f;

    void OnStart() override;
    void OnFrame() override;

    Ref<Transform> fingerPoint;
    Vec2 point0{0, 0};
    Vec2 scale0{1, 1};
    Vec2 point1{0, 0};
    Vec2 scale1{1, 1};
    float clickSpeed = 0.5f;  // seconds a way
    bool dirClick = false;    // on the way back to the first pose
    float duration = 0;
    float deltaDist = 0;   // units a second
    float deltaScale = 0;  // a second
};

}  // namespace nightjar::HongbaoStarter
