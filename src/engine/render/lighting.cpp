/*
 * Finds the space that needs shadows and fits a view from the sun round it. `ShadowedSpace` cuts
 * the camera's view down to a layer above the floor, and `SunViewpoint` takes any such set of
 * points and lays an orthographic map over them.
 */
#include "engine/render/lighting.h"

namespace nightjar {
namespace {

// All in metres.
constexpr float kLowestShadow = 0;
constexpr float kHighestShadow = 3;
constexpr float kFarthestShadow = 60;
constexpr float kCasterReach = 15;  // towards the sun
constexpr float kSizeStep = 1;

constexpr float kLowSun = 0.3f;  // the sine of its height

}  // namespace

std::array<Vec3, 8> ShadowedSpace(const Viewpoint& camera)
{
    const Mat4 clipToWorld = glm::inverse(camera.worldToClip);
    // Depth runs from -1 at the near plane to 1 at the far one; dividing by `w` undoes the
    // perspective.
    const auto unproject = [&](Vec2 corner, float depth) {
        const Vec4 point = clipToWorld * Vec4(corner, depth, 1);
        return Vec3(point) / point.w;
    };
    std::array<Vec3, 8> corners;
    auto next = corners.begin();
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 start = unproject(corner, -1);
        const Vec3 way = ClampLength(unproject(corner, 1) - start, kFarthestShadow);
        // From a height of 10 with a way of -20, the two points lie at 0.35 and 0.5 of the way, at
        // heights 3 and 0. A ray that does not descend, or starts on or below the floor, keeps its
        // whole length.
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
        // The bits of `i` choose the sides: 5 takes the far end of x and z and the near end of y.
        corners[i] = bounds.min + bounds.Size() * Vec3(i & 1, i >> 1 & 1, i >> 2);
    }
    return corners;
}

// There must be at least one point, as the box starts from the first.
Viewpoint SunViewpoint(Quat sunRotation, std::span<const Vec3> points, int mapSize)
{
    // The map lies flat and is lit askew. Its rows then run along the walls, whose shadows get no stairs.
    const bool sunIsHigh = (sunRotation * kForward).y < -kLowSun;
    const Quat facing = sunIsHigh ? LookRotation(kDown, kForward) : sunRotation;
    const Vec3 ray = Inverse(facing) * (sunRotation * kForward);
    Mat4 skew(1.0f);
    // Slides points sideways by depth, so that all on one ray share a place on the map. For a ray
    // of (0.6, 0, 0.8), the point (3, 0, 4) lands at x = 0.
    skew[2] = Vec4(-Vec2(ray) / ray.z, 1, 0);

    const Mat4 toMap = skew * glm::mat4_cast(Inverse(facing));
    Bounds box = Bounds::FromCenter(TransformPoint(toMap, points.front()), {});
    for (const Vec3& point : points) {
        box.Include(TransformPoint(toMap, point));
    }
    // Whole steps keep the texel size steady: 12.3 becomes 14. The spare step leaves room for
    // rounding the centre to a texel.
    const Vec2 size = (glm::ceil(Vec2(box.Size()) / kSizeStep) + 1.0f) * kSizeStep;
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec3 origin(glm::round(Vec2(box.Center()) / texel) * texel, box.min.z - kCasterReach);
    const Mat4 projection = OrthographicProjection(size * 0.5f, 0, box.Size().z + 2 * kCasterReach) * skew;
    return {TransformPoint(glm::inverse(toMap), origin), facing, projection, Vec2(static_cast<float>(mapSize))};
}

}  // namespace nightjar
