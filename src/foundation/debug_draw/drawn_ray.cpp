/*
 * Runs a physics query in space or in the plane, leaves a picture of its outcome with `DDraw`, and
 * hands the outcome back. The four casts differ in their query; both forms of `Recorded` reduce
 * the result to a span, so that `Record` draws single and multiple hits alike. The constructors
 * settle the colours that `Record` reads.
 */
#include "foundation/debug_draw/drawn_ray.h"

#include "foundation/debug_draw/ddraw.h"
#include "foundation/math/color_copies.h"

namespace nightjar::inline Zantric {
namespace {

/// A vector of the plane lies at z = 0.
template <glm::length_t Size>
Vec3 InSpace(Vec<Size> vector)
{
    if constexpr (Size == 2) {
        return {vector, 0};
    } else {
        return vector;
    }
}

template <class Hit>
void Record(const DrawnRay& ray, std::span<const Hit> hits)
{
    using Vector = decltype(Hit::point);
    // Going through the hit's own vector type drops z for plane hits, so their ray is drawn at z =
    // 0, where the query ran.
    const auto pointAt = [&](float distance) { return InSpace(Vector(ray.origin + ray.direction * distance)); };
    const RayLook& look = ray.look;

    if (hits.empty()) {
        DDraw::DrawLine(pointAt(0), pointAt(ray.maxDistance), look.colorMiss, look.existTime);
        return;
    }
    // The front hit splits the ray: at distance 3 of 10, 0 to 3 gets the hit colour and 3 to 10
    // the colour behind it. Later hits show only as points.
    const Vec3 firstHit = pointAt(hits.front().distance);
    DDraw::DrawLine(pointAt(0), firstHit, look.colorHit, look.existTime);
    DDraw::DrawLine(firstHit, pointAt(ray.maxDistance), look.colorAfterHit, look.existTime);
    if (look.addHitPoint) {
        for (const Hit& hit : hits) {
            DDraw::DrawPoint(InSpace(hit.point), look.pointColor, look.existTime);
        }
    }
}

template <class Hit>
Hit Recorded(const DrawnRay& ray, const std::optional<Hit>& hit)
{
    Record(ray, hit ? std::span(&*hit, 1) : std::span<const Hit>());
    // An empty hit has no collider, which is how `Cast` reports a miss.
    return hit.value_or(Hit());
}

template <class Hit>
List<Hit> Recorded(const DrawnRay& ray, List<Hit> hits)
{
    // `Hit` is named because a list does not deduce as a span.
    Record<Hit>(ray, hits);
    return hits;
}

}  // namespace

RayLook::RayLook(Color colorHit, float existTime) : RayLook(colorHit, FrameworkExtensions::Reverse(colorHit), existTime)
{
    // The constructor called above has already copied the miss colour here, so only the opacity is
    // left to lower.
    colorAfterHit.a = DebugStyle::kFadedAlpha;
}

RayLook::RayLook(Color colorHit, Color colorMiss, float existTime)
    : colorMiss(colorMiss), colorHit(colorHit), colorAfterHit(colorMiss), existTime(existTime)
{}

MarkedRayLook::MarkedRayLook(float existTime) : MarkedRayLook(DebugStyle::defaultColorPoint, existTime) {}

// A lone colour is for the points; the ray keeps its default colours.
MarkedRayLook::MarkedRayLook(Color colorPoint, float existTime) : RayLook(existTime)
{
    pointColor = colorPoint;
    addHitPoint = true;
}

MarkedRayLook::MarkedRayLook(Color colorPoint, Color colorHit, float existTime) : RayLook(colorHit, existTime)
{
    pointColor = colorPoint;
    addHitPoint = true;
}

bool DrawnRay::Cast(RayHit& hitInfo) const
{
    // Overwrites the caller's hit on a miss as well, so no old result survives.
    hitInfo = Recorded(*this, Physics::CastRay({origin, direction}, maxDistance, layerMask));
    return static_cast<bool>(hitInfo.collider);
}

List<RayHit> DrawnRay::CastAll() const
{
    return Recorded(*this, Physics::CastRayAll({origin, direction}, maxDistance, layerMask));
}

PlaneHit DrawnRay::CastInPlane() const
{
    return Recorded(*this, PlanePhysics::CastRay(Vec2(origin), Vec2(direction), maxDistance, layerMask));
}

List<PlaneHit> DrawnRay::CastAllInPlane() const
{
    return Recorded(*this, PlanePhysics::CastRayAll(Vec2(origin), Vec2(direction), maxDistance, layerMask));
}

}  // namespace nightjar::inline Zantric
