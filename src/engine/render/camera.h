#pragma once

#include "engine/math/ray.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/render/viewpoint.h"

namespace nightjar {

/// What a camera wipes before it draws.
enum class CameraClear { Color, Depth, Nothing };

/// Takes a picture along its object's forward axis, whatever the object's scale.
///
/// Screen points are pixels from the bottom left corner, viewport points run from 0 to 1, and the z of both is
/// metres in front of the camera. None of the conversions needs a window.
class Camera : public Component {
public:
    /// The first running camera that is marked `main`, or none.
    static Ref<Camera> Main();

    /// Of its target texture, or else of the screen.
    Vec2 PixelSize() const;
    float Aspect() const { return PixelSize().x / PixelSize().y; }
    Viewpoint GetViewpoint() const;
    /// Half the width and height of what it sees at this distance.
    Vec2 HalfSizeAt(float distance) const;

    Vec3 WorldToViewport(Vec3 world) const;
    Vec3 ViewportToWorld(Vec3 viewport) const;
    Vec3 WorldToScreen(Vec3 world) const { return WorldToViewport(world) * Vec3(PixelSize(), 1); }
    Vec3 ScreenToWorld(Vec3 screen) const { return ViewportToWorld(screen / Vec3(PixelSize(), 1)); }
    /// Starts on the near plane.
    Ray ViewportRay(Vec2 viewport) const;
    Ray ScreenRay(Vec2 screen) const { return ViewportRay(screen / PixelSize()); }

    /// Draws into its target texture now, running or not. Does nothing while there are no graphics.
    void Render();

    static void Describe(Type<Camera>& type);

    /// Just before and after it draws, and so only in frames that are drawn.
    Event<> EventBeforeRender;
    Event<> EventAfterRender;

    bool main = false;
    bool orthographic = false;
    float fieldOfView = 60;      // degrees from bottom to top
    float orthographicSize = 5;  // half the height, in metres
    float nearClip = 0.3f;
    float farClip = 200;
    int order = 0;  // a higher one draws later, on top
    CameraClear clear = CameraClear::Color;
    Color background = Color::FromBytes(23, 26, 51);
    LayerMask layers = LayerMask::All();
    Ref<RenderTexture> target;
    Ref<Light> light;
    /// For the main camera of a scene that is only ever seen one way: the least and the most degrees by which it looks
    /// down, facing along +z and never turning aside. The scenery's faces that it could never see from any of those
    /// are left out of the scenery's batches.
    std::optional<Vec2> tilts;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace nightjar
