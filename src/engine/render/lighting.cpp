#include "engine/render/lighting.h"

namespace nightjar {
namespace {

// All in metres.
constexpr float kLowestShadow = 0;
constexpr float kHighestShadow = 3;
constexpr float kFarthestShadow = 60;
constexpr float kCasterReach = 15;  // towards the sun
constexpr float kSizeStep = 1;

}  // namespace

std::array<Vec3, 8> ShadowedSpace(const Viewpoint& camera)
{
    const Mat4 clipToWorld = glm::inverse(camera.worldToClip);
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = clipToWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    std::array<Vec3, 8> corners;
    auto next = corners.begin();
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = unproject(corner, -1);
        const Vec3 way = ClampLength(unproject(corner, 1) - start, kFarthestShadow);
        const bool descends = way.y < -kTinyLength && start.y > kLowestShadow;
        *next++ = start + way * (descends ? Clamp01((kHighestShadow - start.y) / way.y) : 0);
        *next++ = start + way * (descends ? Clamp01((kLowestShadow - start.y) / way.y) : 1);
    }
    return corners;
}

std::array<Vec3, 8> CornersOf(const Bounds& bounds)
{
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = bounds.min + bounds.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2);
    }
    return corners;
}

Viewpoint SunViewpoint(Quat sunRotation, std::span<const Vec3> points, int mapSize)
{
    const Quat toSunSpace = Inverse(sunRotation);
    Bounds box = Bounds::FromCenter(toSunSpace * points.front(), {});
    for (const Vec3& point : points) {
        box.Include(toSunSpace * point);
    }
    const Vec2 size = (glm::ceil(Vec2(box.Size()) / kSizeStep) + 1.0f) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec3 position(glm::round(Vec2(box.Center()) / texel) * texel, box.min.z - kCasterReach);
    const Mat4 projection = OrthographicProjection(size * 0.5f, 0, box.Size().z + 2 * kCasterReach);
    return {sunRotation * position, sunRotation, projection, Vec2(static_cast<float>(mapSize))};
}

}  // namespace nightjar
