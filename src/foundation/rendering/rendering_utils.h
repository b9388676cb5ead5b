#pragma once

#include "engine/math/bounds.h"
#include "engine/render/camera.h"

namespace nightjar::RenderingUtils {

struct RenderingSettings {
    Vec3 cameraAngle;  // degrees
    bool orthographic = false;
    float fov = 60;
    float orthographicSize = 5;
};

/// A picture of just this object and what is under it, from a camera that is fitted to it.
std::unique_ptr<RenderTexture> RenderObjectToTexture(Object& object, Vec2 size, const RenderingSettings& settings);

/// Round the running renderers on and under it; an empty box at the origin if there are none.
Bounds GetBounds(const Object& object);

/// Moves the camera, without turning it, to where it sees all of it. `cameraDistance` is how many times its largest
/// side fits into the height of a perspective picture.
void PlaceCameraToFitObject(Camera& camera, const Bounds& bounds, float cameraDistance);
void PlaceCameraToFitObject(Camera& camera, const Object& object, float cameraDistance);

}  // namespace nightjar::RenderingUtils
