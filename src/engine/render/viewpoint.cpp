/*
 * Builds the matrix from world to clip space and the six planes that boxes are tested against. A
 * Viewpoint derives both once, on construction, so changing its position or projection later
 * leaves them as they were. ToPixels and Touches rely on these stored results.
 */
#include "engine/render/viewpoint.h"

#include <glm/gtc/matrix_transform.hpp>

namespace nightjar {

Frustum::Frustum(const Mat4& worldToClip)
{
    // Indexing a glm matrix gives columns, hence the transpose. Inside means -w <= x <= w, and
    // likewise for y and z, so each plane is the w row plus or minus another.
    const Mat4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis) {
        planes[axis] = rows[3] + rows[axis];
        planes[axis + 3] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const
{
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.HalfSize();
    for (const Vec4& plane : planes) {
        const Vec3 normal(plane);
        // This is the box's farthest reach along the normal. Only its sign counts, so the planes
        // need no normalising.
        if (Dot(normal, center) + Dot(glm::abs(normal), half) + plane.w < 0) {
            return false;
        }
    }
    return true;
}

Viewpoint::Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, Vec2 pixelSize)
    : position(position),
      rotation(rotation),
      projection(projection),
      worldToClip(projection * glm::mat4_cast(Inverse(rotation)) * glm::translate(Mat4(1.0f), -position)),
      pixelSize(pixelSize),
      frustum(worldToClip)
{}

Viewpoint Viewpoint::OfPixels(Vec2 pixelSize)
{
    constexpr float kReach = 100000;
    const Vec2 half = pixelSize * 0.5f;
    return {Vec3(half, 0), Quat(), OrthographicProjection(half, -kReach, kReach), pixelSize};
}

Vec2 Viewpoint::ToPixels(Vec3 world) const
{
    const Vec4 clip = worldToClip * Vec4(world, 1);
    const Vec2 centered = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    // Maps -1 to 1 onto the picture: 0.5 across 800 pixels gives 600.
    return (centered + 1.0f) * 0.5f * pixelSize;
}

Mat4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip)
{
    return glm::perspectiveLH_NO(Clamp(fieldOfView, 0.01f, 179.0f) * kDegToRad, aspect, nearClip, farClip);
}

Mat4 OrthographicProjection(Vec2 halfSize, float nearClip, float farClip)
{
    halfSize = glm::max(halfSize, kTinyLength);
    return glm::orthoLH_NO(-halfSize.x, halfSize.x, -halfSize.y, halfSize.y, nearClip, farClip);
}

}  // namespace nightjar
