#pragma once

#include "engine/render/camera.h"
#include "foundation/triggers/trigger.h"
#include "foundation/variables/variables.h"

namespace nightjar::inline Zantric {

/// Follows the first finger over a surface in the world, and raises triggers where any finger begins and ends.
class ProjectionClicker : public Component {
public:
    /// Which two coordinates it reports. `Cam_Perpendicular` is `XZ`, except that its triggers get screen pixels.
    enum class Axis { XY, XZ, Cam_Perpendicular };

    /// The point under the finger at this depth, or zero without a finger.
    Vec3 GetCursorWorldPos(float distance) const;
    /// Where the finger points at the surface, or zero if it does not.
    Vec2 GetCursorPos() const;

    static void Describe(Type<ProjectionClicker>& type);

private:
    void OnStart() override { _camera = Camera::Main(); }
    void OnFrame() override;

    Axis axis = Axis::XY;
    LayerMask planeMask;
    float distance0 = 0;  // the depths between which it looks
    float distanceMax = 100;
    Ref<Vector2Trigger> onBegan;
    Ref<Vector2Trigger> onEnded;
    Ref<Vector2Variable> cursorTarget;

    Ref<Camera> _camera;
};

}  // namespace nightjar::inline Zantric
