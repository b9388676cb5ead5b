#pragma once

#include "engine/scene/transform.h"

/// Headings, in degrees clockwise from +z as seen from above.
namespace nightjar::Yaw {

inline float Of(Vec3 direction)
{
    return std::atan2(direction.x, direction.z) * kRadToDeg;
}

inline float Of(const Transform& transform)
{
    return transform.Euler().y;
}

inline Quat Rotation(float yaw)
{
    return AngleAxis(yaw, kUp);
}

/// How far it has to turn, the shorter way, to face like this.
inline float TurnNeeded(const Transform& transform, float yaw)
{
    return std::abs(DeltaAngle(Of(transform), yaw));
}

}  // namespace nightjar::Yaw
