#pragma once

#include "engine/physics/plane/plane_physics.h"
#include "foundation/debug_draw/debug_style.h"

namespace nightjar::inline Zantric {

/// How a ray cast is drawn. Its constructors are the tails that the plain casts take.
struct RayLook {
    explicit RayLook(float existTime = DebugStyle::DefaultLifetime()) : existTime(existTime) {}
    /// A miss shows in the opposite colour, and so, faintly, does the stretch behind a hit.
    explicit RayLook(Color colorHit, float existTime = DebugStyle::DefaultLifetime());
    RayLook(Color colorHit, Color colorMiss, float existTime = DebugStyle::DefaultLifetime());

    Color colorMiss = DebugStyle::defaultColorRaycastMiss;
    Color colorHit = DebugStyle::defaultColorRaycast;
    Color colorAfterHit = DebugStyle::defaultColorRaycastAfterHit;
    Color pointColor = DebugStyle::defaultColorPoint;
    bool addHitPoint = false;  // marks each hit
    float existTime;
};

/// The same for the casts that mark their hits.
struct MarkedRayLook : RayLook {
    explicit MarkedRayLook(float existTime = DebugStyle::DefaultLifetime());
    explicit MarkedRayLook(Color colorPoint, float existTime = DebugStyle::DefaultLifetime());
    MarkedRayLook(Color colorPoint, Color colorHit, float existTime = DebugStyle::DefaultLifetime());
};

/// A ray cast with all its defaults filled in. The three forms of `Of` are the ways to say where a ray goes.
struct DrawnRay {
    template <class Look, class... Tail>
    static DrawnRay Of(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask, Tail... tail)
    {
        return {origin, direction, maxDistance, layerMask, Look(tail...)};
    }

    template <class Look, class... Tail>
        requires std::constructible_from<Look, Tail...>
    static DrawnRay Of(Vec3 origin, Vec3 direction, float maxDistance, Tail... tail)
    {
        return Of<Look>(origin, direction, maxDistance, kDefaultRayLayers, tail...);
    }

    /// A segment of no length hits nothing.
    template <class Look, class... Tail>
    static DrawnRay Of(Vec3 origin, Vec3 end, LayerMask layerMask, Tail... tail)
    {
        return Of<Look>(origin, Normalized(end - origin), Distance(origin, end), layerMask, tail...);
    }

    // Each runs its query and records the drawing. A miss gives a cleared hit.
    bool Cast(RayHit& hitInfo) const;
    List<RayHit> CastAll() const;
    PlaneHit CastInPlane() const;
    List<PlaneHit> CastAllInPlane() const;

    Vec3 origin;
    Vec3 direction;  // the query normalises it, the drawing does not
    float maxDistance;
    LayerMask layerMask;
    RayLook look;
};

}  // namespace nightjar::inline Zantric
