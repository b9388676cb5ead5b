#pragma once

#include "engine/scene/component.h"
#include "foundation/variables/references.h"

namespace nightjar {

class Camera;
class CameraController2;

/// Turns the first finger, anywhere on the screen, into the direction and the speed factor that move the hero. The
/// direction eases while the factor does not, so he turns smoothly but starts and stops at once. It wakes switched off.
///
/// Distances on the screen are shares of its width.
class PlayerControls2 : public Component {
public:
    static void Describe(Type<PlayerControls2>& type);

private:
    void OnWake() override;
    void OnFrame() override;

    /// Follows the first finger, and gives its place while it is down.
    std::optional<Vec2> TrackFinger();
    /// Sets `rawStick` to the finger's direction, and gives the speed factor.
    float ReadStick(std::optional<Vec2> finger);
    void CheckAuthoring(Complaints& complaints) const;

    float minRad = 0;     // the dead zone
    float maxRad = 0;     // full speed
    float lerpPower = 0;  // how fast the direction follows, per second
    Ref<Vector2Variable> stick;
    Ref<Vector2Variable> magnetic;  // the weapon's pull towards its target
    FloatReference slowF;

    Ref<CameraController2> cameraController;
    Ref<Camera> _camera;
    bool holding = false;
    Vec2 prevPos;  // where the finger went down
    Vec2 rawStick;
    Vec2 tarStick;
    bool cameOut = true;  // the finger has left the dead zone since it went down
};

}  // namespace nightjar
