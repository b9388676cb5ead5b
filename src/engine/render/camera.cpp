/*
 * Describes a camera's fields and converts between world space and the viewport, whose corners are
 * (0, 0) and (1, 1). `HalfSizeAt` is the base of these conversions: it gives half the visible area
 * at a distance, for both kinds of projection. Enabled cameras list themselves in `Rendering`,
 * where `Main` looks them up.
 */
#include "engine/render/camera.h"

#include "engine/platform/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/rendering.h"

namespace nightjar {

NIGHTJAR_CLASS(Camera);

void Camera::Describe(Type<Camera>& type)
{
    type.WakesFirst();
    type.Field("main", &Camera::main);
    type.Field("orthographic", &Camera::orthographic);
    type.Field("fieldOfView", &Camera::fieldOfView);
    type.Field("orthographicSize", &Camera::orthographicSize);
    type.Field("nearClip", &Camera::nearClip);
    type.Field("farClip", &Camera::farClip);
    type.Field("order", &Camera::order);
    type.Field("clear", &Camera::clear);
    type.Field("background", &Camera::background);
    type.Field("layers", &Camera::layers);
    type.Field("target", &Camera::target);
    type.Field("light", &Camera::light);
    type.Field("tilts", &Camera::tilts);
    type.Rule([](const Camera& camera, Complaints& complaints) {
        // A perspective view needs a near plane in front of the camera; an orthographic one may
        // start at or behind it.
        if (camera.farClip <= camera.nearClip || (!camera.orthographic && camera.nearClip <= 0)) {
            complaints.push_back("nearClip must lie between the camera and farClip");
        }
        if (camera.tilts && (camera.tilts->x > camera.tilts->y || camera.tilts->x < -90 || camera.tilts->y > 90)) {
            complaints.push_back("tilts must rise within -90 to 90 degrees");
        }
    });
}

Ref<Camera> Camera::Main()
{
    const List<Camera*>& cameras = Rendering::Instance().cameras;
    // The first listed camera marked `main` wins; with none the result is null.
    const auto found = std::ranges::find_if(cameras, &Camera::main);
    return found == cameras.end() ? nullptr : *found;
}

Vec2 Camera::PixelSize() const
{
    return target ? target->Size() : Screen::Size();
}

Vec2 Camera::HalfSizeAt(float distance) const
{
    // A field of view of 60 degrees at distance 10 gives 10 * tan(30°), about 5.77. An
    // orthographic view ignores the distance, which is why `GetViewpoint` can pass 0.
    const float halfHeight = orthographic ? orthographicSize : distance * std::tan(fieldOfView * 0.5f * kDegToRad);
    return {halfHeight * Aspect(), halfHeight};
}

Viewpoint Camera::GetViewpoint() const
{
    const Mat4 projection = orthographic ? OrthographicProjection(HalfSizeAt(0), nearClip, farClip)
                                         : PerspectiveProjection(fieldOfView, Aspect(), nearClip, farClip);
    return {GetTransform().Position(), GetTransform().Rotation(), projection, PixelSize()};
}

Vec3 Camera::WorldToViewport(Vec3 world) const
{
    const Vec3 local = GetTransform().DirectionToLocal(world - GetTransform().Position());
    const Vec2 half = HalfSizeAt(local.z);
    // At distance 0 a perspective view has no extent, so the point counts as centered instead of
    // dividing by zero. Behind the camera the half size is negative and mirrors the point, so
    // callers should look at the returned z.
    const Vec2 centered = half.y == 0 ? Vec2() : Vec2(local) / half;
    return {(centered + 1.0f) * 0.5f, local.z};
}

Vec3 Camera::ViewportToWorld(Vec3 viewport) const
{
    // The reverse of `WorldToViewport`: 0.75 becomes 0.5, half way from the center to the edge,
    // and z is the distance along the view.
    const Vec3 local((Vec2(viewport) * 2.0f - 1.0f) * HalfSizeAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().DirectionToWorld(local);
}

Ray Camera::ViewportRay(Vec2 viewport) const
{
    // Orthographic rays run parallel. Perspective ones spread by the offset at distance 1, so the
    // direction passed on has a local z of 1 and is longer than 1 away from the center.
    const Vec2 slope = orthographic ? Vec2() : (viewport * 2.0f - 1.0f) * HalfSizeAt(1);
    return {ViewportToWorld({viewport, nearClip}), GetTransform().DirectionToWorld({slope, 1})};
}

void Camera::Render()
{
    if (Graphics::Exists()) {
        Graphics::Instance().DrawToTexture(*this);
    }
}

void Camera::OnEnable()
{
    Rendering::Instance().cameras.push_back(this);
}

void Camera::OnDisable()
{
    // The list holds plain pointers, so a camera must leave it before it is destroyed.
    Rendering::Instance().cameras.Remove(this);
}

}  // namespace nightjar
