#pragma once

#include "engine/math/bounds.h"
#include "engine/math/rotation.h"

#include <array>

namespace nightjar {

/// The space that a projection shows, for leaving out what lies beyond it.
class Frustum {
public:
    /// One that holds everything.
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// May say yes to a box that only comes near a corner, but never no to one that shows.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes{};
};

/// Where a picture is taken from.
struct Viewpoint {
    Viewpoint() = default;
    Viewpoint(Vec3 position, Quat rotation, const Mat4& projection, Vec2 pixelSize);

    /// One in which a point's x and y are pixels from the bottom left corner, and its z hardly matters.
    static Viewpoint OfPixels(Vec2 pixelSize);

    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return rotation * kForward; }
    bool IsOrthographic() const { return projection[2][3] == 0; }
    /// In pixels from the bottom left corner.
    Vec2 ToPixels(Vec3 world) const;

    Vec3 position;
    Quat rotation;
    Mat4 projection{1.0f};
    Mat4 worldToClip{1.0f};
    Vec2 pixelSize{1};
    Frustum frustum;
};

/// `fieldOfView` is from bottom to top, in degrees.
Mat4 PerspectiveProjection(float fieldOfView, float aspect, float nearClip, float farClip);
Mat4 OrthographicProjection(Vec2 halfSize, float nearClip, float farClip);

}  // namespace nightjar
