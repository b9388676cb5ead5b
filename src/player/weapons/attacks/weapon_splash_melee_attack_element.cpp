/*
 * Extends a melee blow to the enemies around its target. The base class strikes the target and
 * raises its event first; then the enemies within the splash distance are filtered by a cone from
 * the attacker towards the target, and those inside take a fixed damage and a push of their own.
 * These extra hits raise no event here, so listeners hear of the main target alone.
 */
#include "player/weapons/attacks/weapon_splash_melee_attack_element.h"

#include "engine/scene/object.h"
#include "foundation/debug_draw/ddraw.h"
#include "foundation/math/geometry.h"
#include "player/weapons/targeting/hittable_targeter.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"
#include "units/model/enemy_collection.h"

#include <fmt/format.h>

namespace nightjar {

namespace {

constexpr float kSplashDamage = 1;
constexpr float kShortestSplash = 1.5f;
constexpr float kDebugLineTime = 3;

}  // namespace

NIGHTJAR_CLASS(WeaponSplashMeleeAttackElement);

void WeaponSplashMeleeAttackElement::Describe(Type<WeaponSplashMeleeAttackElement>& type)
{
    // Brings in the fields of the plain melee element, so that damage and impulse are authored in
    // the same way for both.
    type.Extends<WeaponMeleeAttackElement>();
    type.Field("splashConeAng", &WeaponSplashMeleeAttackElement::splashConeAng).Required();
    type.Field("splashDistance", &WeaponSplashMeleeAttackElement::splashDistance);
    type.Field("throughWalls", &WeaponSplashMeleeAttackElement::throughWalls);
    type.Rule([](const WeaponSplashMeleeAttackElement& element, Complaints& complaints) {
        CheckSplashDistance(element.splashDistance, complaints);
    });
}

void WeaponSplashMeleeAttackElement::CheckSplashDistance(float distance, Complaints& complaints)
{
    // The limit itself is allowed: 1.5 passes and 1.4 draws a complaint.
    if (distance < kShortestSplash) {
        complaints.push_back(fmt::format("a splash of {} m hardly reaches down to an enemy's feet: give it at least {}",
                                         distance, kShortestSplash));
    }
}

void WeaponSplashMeleeAttackElement::AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target)
{
    WeaponMeleeAttackElement::AttackAtTarget(initialPosition, target);

    // The cone's axis runs to the point that shots aim at, while the bodies are tested by their
    // own positions.
    const Vec3 middle = Normalized(HittableTargeter::GetShootPosition(target) - initialPosition);
    for (const Ref<EnemyFSM>& enemy :
         EnemyCollection::Instance()->GetEnemies(initialPosition, splashDistance, !throughWalls, true)) {
        const Ref<Damageable> body = enemy->damageable;
        const Vec3 toBody = body->GetTransform().Position() - initialPosition;
        // The target lies inside its own cone, so without the first test it would be struck twice.
        // The impulse is worked out anew for each body, so each is pushed away from the attacker
        // in its own direction.
        if (body != target && Helper::InConeXZ(toBody, splashDistance, splashConeAng, middle)) {
            body->DoDamage(kSplashDamage, -Normalized(toBody), GetImpulse(toBody, HitImpulse()));
        }
    }

    // The lines show the reach along two fixed world axes, not the edges of the cone.
    for (const Vec3& axis : {kForward, kRight}) {
        DDraw::DrawLine(initialPosition, initialPosition + axis * splashDistance, Color::Green, kDebugLineTime);
    }
}

void WeaponSplashMeleeAttackElement::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    // Other kinds are ignored here, `throughWalls` has no modification, and new values take effect
    // from the next blow.
    if (modifyType == WeaponModifyType::SplashAngle) {
        splashConeAng = std::get<float>(modifyData);
    } else if (modifyType == WeaponModifyType::SplashDistance) {
        splashDistance = std::get<float>(modifyData);
    }
}

}  // namespace nightjar
