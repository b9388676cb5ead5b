/*
 * Works out the aim point of a hittable as a transform plus a shift, so that a caller holding the
 * pair can follow a moving target, while GetShootPosition adds them up for the present moment.
 */
#include "player/weapons/targeting/hittable_targeter.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "player/breakables/explosive_barrel.h"
#include "units/body/damageable.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar::HittableTargeter {

namespace {

constexpr float kAboveHitBone = 0.15f;
constexpr float kAboveBarrel = 1;

}  // namespace

AimPoint GetTransformAndShift(Ref<IHittable> hittable)
{
    if (const Ref<Damageable> body = hittable.As<Damageable>()) {
        return {body->GetSkinHost()->HitBone()->GetTransform(), kUp * kAboveHitBone};
    }
    // Anything that is not a body must be a Component; unless it is a barrel, the aim is at its
    // own origin.
    return {hittable.As<Component>()->GetTransform(), hittable.As<ExplosiveBarrel>() ? kUp * kAboveBarrel : Vec3()};
}

Vec3 GetShootPosition(Ref<IHittable> hittable)
{
    const AimPoint point = GetTransformAndShift(hittable);
    return point.transform->Position() + point.shift;
}

Vec3 GetTransformPosition(Ref<IHittable> hittable)
{
    return hittable.As<Component>()->GetTransform().Position();
}

}  // namespace nightjar::HittableTargeter
