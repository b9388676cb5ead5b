/*
 * Deals a blow straight to the given target, with no search or ray: damage and a push first, then
 * a noise unless killing is silent, then the event. A swing at a direction touches nobody and only
 * raises its event.
 */
#include "player/weapons/attacks/weapon_melee_attack_element.h"

#include "engine/content/type.h"
#include "engine/math/random.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/perception/noise_silencer.h"
#include "units/perception/noise_transmitter.h"

namespace nightjar {

namespace {

constexpr float meleeImpulseY0 = 0.75f;  // the lift, to a push of 1 along the ground
constexpr float meleeImpulseK = 1.4f;
constexpr float meleeImpulseRnd = 0.035f;  // up to this much is added to each of those

}  // namespace

NIGHTJAR_CLASS(WeaponMeleeAttackElement);

void WeaponMeleeAttackElement::Describe(Type<WeaponMeleeAttackElement>& type)
{
    type.Field("damage", &WeaponMeleeAttackElement::damage);
    type.Field("hitImpulse", &WeaponMeleeAttackElement::hitImpulse);
}

void WeaponMeleeAttackElement::AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target)
{
    const Vec3 position = HittableTargeter::GetTransformPosition(target);
    const Vec3 toTarget = position - initialPosition;
    target->Hit(damage, -toTarget, GetImpulse(toTarget, hitImpulse));
    if (!NoiseSilencer::silentKilling) {
        NoiseTransmitter::Instance()->RaiseNoise(position, target);
    }
    EventAttackedTarget.Raise(target);
}

void WeaponMeleeAttackElement::AttackAtDirection(Vec3 /*initialPosition*/, Vec3 attackDirection)
{
    EventAttackedAtDirection.Raise(attackDirection);
}

// The height difference is dropped before normalizing, so a target on a step is pushed as hard as
// one on the level. With a strength of 10 and both random values at 0, the push is 10 * 1.4 = 14
// along the ground and 0.75 * 14 = 10.5 upwards.
Vec3 WeaponMeleeAttackElement::GetImpulse(Vec3 toTargetVec, float strength)
{
    const float lift = meleeImpulseY0 + meleeImpulseRnd * Random::Value();
    const float factor = meleeImpulseK + meleeImpulseRnd * Random::Value();
    return WithY(Normalized(WithY(toTargetVec, 0)), lift) * (strength * factor);
}

}  // namespace nightjar
