#pragma once

#include "foundation/debug_draw/drawn_ray.h"

namespace nightjar::inline Zantric {

/// The ray casts of `DDraw`, which draw what they found. The drawing never changes the result.
///
/// After the two vectors, and the hit to fill if there is one, come:
///
///     maxDistance, layerMask    for an origin and a direction
///     maxDistance               the same, against the default layers
///     layerMask                 for an origin and an end
///
/// and then the arguments of any constructor of `RayLook` or, for the names that end in P, of `MarkedRayLook`.
/// The 2D casts use x and y, and have hit if their result has a collider.
class DrawingRaycasts : public DebugStyle {
public:
    static bool Raycast(Vec3 origin, Vec3 direction, RayHit& hitInfo, float maxDistance, LayerMask layerMask)
    {
        return Raycast(origin, direction, hitInfo, maxDistance, layerMask, DefaultLifetime() * dtRedux);
    }

    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layerMask)
    {
        RayHit dropped;
        return Raycast(origin, direction, dropped, maxDistance, layerMask);
    }

    static bool Raycast(Vec3 origin, Vec3 towards, RayHit& hitInfo, auto... rest)
    {
        return DrawnRay::Of<RayLook>(origin, towards, rest...).Cast(hitInfo);
    }

    static bool RaycastP(Vec3 origin, Vec3 towards, RayHit& hitInfo, auto... rest)
    {
        return DrawnRay::Of<MarkedRayLook>(origin, towards, rest...).Cast(hitInfo);
    }

    static List<RayHit> RaycastAll(Vec3 origin, Vec3 towards, auto... rest)
    {
        return DrawnRay::Of<RayLook>(origin, towards, rest...).CastAll();
    }

    static List<RayHit> RaycastAllP(Vec3 origin, Vec3 towards, auto... rest)
    {
        return DrawnRay::Of<MarkedRayLook>(origin, towards, rest...).CastAll();
    }

    static PlaneHit Raycast2D(Vec3 origin, Vec3 towards, auto... rest)
    {
        return DrawnRay::Of<RayLook>(origin, towards, rest...).CastInPlane();
    }

    static PlaneHit Raycast2DP(Vec3 origin, Vec3 towards, auto... rest)
    {
        return DrawnRay::Of<MarkedRayLook>(origin, towards, rest...).CastInPlane();
    }

    static List<PlaneHit> RaycastAll2D(Vec3 origin, Vec3 towards, auto... rest)
    {
        return DrawnRay::Of<RayLook>(origin, towards, rest...).CastAllInPlane();
    }

    static List<PlaneHit> RaycastAll2DP(Vec3 origin, Vec3 towards, auto... rest)
    {
        return DrawnRay::Of<MarkedRayLook>(origin, towards, rest...).CastAllInPlane();
    }
};

}  // namespace nightjar::inline Zantric
