#pragma once

#include "engine/base/ref.h"
#include "units/model/ihittable.h"

namespace nightjar {
class Transform;
}

/// Where a hittable thing stands, and where on it to aim.
namespace nightjar::HittableTargeter {

struct AimPoint {
    Ref<Transform> transform;
    Vec3 shift;  // in world axes
};

AimPoint GetTransformAndShift(Ref<IHittable> hittable);
/// The aim point as it is now: a body's chest, a barrel's lid.
Vec3 GetShootPosition(Ref<IHittable> hittable);
/// Its own position, on the floor.
Vec3 GetTransformPosition(Ref<IHittable> hittable);

}  // namespace nightjar::HittableTargeter
