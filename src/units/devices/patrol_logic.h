#pragma once

#include "engine/scene/component.h"
#include "units/devices/ipowered.h"

namespace nightjar {

/// Carries its object, a laser trap for one, to and fro: from where it starts to `movePoint` and back with a pause at
/// each end, or in a sine wave along its forward axis. Without power it slows to rest and stays.
class PatrolLogic : public Component, public IPowered {
public:
    static constexpr float activateTime = 0.3f;  // seconds to speed up or slow down

    void PowerOn() override;
    void PowerOff() override;

    static void Describe(Type<PatrolLogic>& type);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void MoveToAndFro(float step);

    bool wave = false;
    float speed = 1;      // metres a second
    float amplitude = 2;  // metres, the whole travel of the wave
    float pauseTime = 1;  // seconds at each end
    Ref<Transform> movePoint;

    Vec3 pos0;
    Vec3 pos1;
    bool forward = false;
    bool waiting = false;
    float waitTimer = 0;  // seconds
    float waveTimer = 0;  // seconds
    bool active = true;
    float activatedPercentage = 0;
};

}  // namespace nightjar
