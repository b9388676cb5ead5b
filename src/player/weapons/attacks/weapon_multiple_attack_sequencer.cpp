/*
 * Turns one attack into volleys and each volley into bullets, and raises an event for every
 * bullet, either at the target or along an angle. The target is handed down through both levels:
 * one volley receives it, and within that volley one bullet does, while the rest get none and fly
 * by angle. Angles add up on the way, from the line to the enemy through the volley's offset to
 * the bullet's.
 */
#include "player/weapons/attacks/weapon_multiple_attack_sequencer.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

namespace {

constexpr float kShortestPause = 0.001f;  // with this or less, all volleys go in one frame

/// How far the shot with this index strays from the middle, in degrees.
float GetAngleInSpread(int index, int count, SpreadStyle style, float spread)
{
    // Five shots over 40 degrees in a fan get the shares 0, 0.25, 0.5, 0.75 and 1, and so -20,
    // -10, 0, 10 and 20 degrees. A single shot takes the middle, which also avoids a division by
    // zero.
    float share = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.5f;
    if (style == SpreadStyle::Random) {
        share = Random::Value();
    }
    return Lerp(-spread / 2, spread / 2, share);
}

/// The middle shot of a fan goes at the target, and the first of a scatter.
Ref<IHittable> TargetOfShot(int index, int count, SpreadStyle style, Ref<IHittable> target)
{
    // A fan of 5 picks index 2, its true middle. A fan of 4 also picks index 2, just past the
    // middle, which does no harm to the aim because a shot with a target ignores its angle.
    const int chosen = style == SpreadStyle::Fan ? count / 2 : 0;
    return index == chosen ? target : nullptr;
}

}  // namespace

NIGHTJAR_CLASS(WeaponMultipleAttackSequencer);

void WeaponMultipleAttackSequencer::Describe(Type<WeaponMultipleAttackSequencer>& type)
{
    type.Field("shotsPerAttack", &WeaponMultipleAttackSequencer::shotsPerAttack);
    type.Field("bulletsPerShot", &WeaponMultipleAttackSequencer::bulletsPerShot);
    type.Field("attackSpreadStyle", &WeaponMultipleAttackSequencer::attackSpreadStyle);
    type.Field("shotSpreadStyle", &WeaponMultipleAttackSequencer::shotSpreadStyle);
    type.Field("attackSpreadAngle", &WeaponMultipleAttackSequencer::attackSpreadAngle);
    type.Field("shotSpreadAngle", &WeaponMultipleAttackSequencer::shotSpreadAngle);
    type.Field("timeBetweenShots", &WeaponMultipleAttackSequencer::timeBetweenShots);
}

Routine WeaponMultipleAttackSequencer::AttackRoutine(Vec3 weaponPosition, Ref<EnemyFSM> enemy)
{
    // The line is taken once, at the start of the attack. Later volleys keep to it even if the
    // enemy moves, except for the bullet that has the target itself.
    const Vec3 toEnemy = enemy->GetTransform().Position() - weaponPosition;
    const float angle0 = std::atan2(toEnemy.z, toEnemy.x) * kRadToDeg;
    if (shotsPerAttack > 1) {
        co_await ShootAllAttacks(enemy->damageable, angle0);
    } else {
        ShootAllShots(enemy->damageable, angle0);
    }
}

Routine WeaponMultipleAttackSequencer::ShootAllAttacks(Ref<IHittable> target, float angle0)
{
    for (int i = 0; i < shotsPerAttack; ++i) {
        ShootAllShots(TargetOfShot(i, shotsPerAttack, attackSpreadStyle, target),
                      angle0 + GetAngleInSpread(i, shotsPerAttack, attackSpreadStyle, attackSpreadAngle));
        // The pause is part of the attack: three volleys 0.2 s apart start at 0, 0.2 and 0.4 s,
        // and the routine ends at 0.6 s. The fields are read afresh on each pass, so a
        // modification made during a pause affects the volleys still to come.
        if (timeBetweenShots > kShortestPause) {
            co_await Seconds(timeBetweenShots);
        }
    }
}

void WeaponMultipleAttackSequencer::ShootAllShots(Ref<IHittable> target, float angle0) const
{
    for (int i = 0; i < bulletsPerShot; ++i) {
        ShootBullet(TargetOfShot(i, bulletsPerShot, shotSpreadStyle, target),
                    angle0 + GetAngleInSpread(i, bulletsPerShot, shotSpreadStyle, shotSpreadAngle));
    }
}

void WeaponMultipleAttackSequencer::ShootBullet(Ref<IHittable> target, float angle) const
{
    if (target) {
        EventAttackedAtTarget.Raise(target);
    } else {
        // Cosine goes to x and sine to z, to match the `atan2(z, x)` that gave the angle. The
        // height is 0, so these shots fly level.
        EventAttackedAtDirection.Raise({std::cos(angle * kDegToRad), 0, std::sin(angle * kDegToRad)});
    }
}

void WeaponMultipleAttackSequencer::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    // The attacker passes every modification to the sequencer and the element alike, so kinds that
    // mean nothing here must be ignored. The data has to hold the type that its case reads.
    switch (modifyType) {
    case WeaponModifyType::ShotsPerAttack:
        shotsPerAttack = std::get<int>(modifyData);
        break;
    case WeaponModifyType::BulletsPerShot:
        bulletsPerShot = std::get<int>(modifyData);
        break;
    case WeaponModifyType::ShootStyle:
        attackSpreadStyle = std::get<SpreadStyle>(modifyData);
        break;
    case WeaponModifyType::ShootSpreadAngle:
        attackSpreadAngle = std::get<float>(modifyData);
        break;
    case WeaponModifyType::BulletsSpreadAngle:
        shotSpreadAngle = std::get<float>(modifyData);
        break;
    case WeaponModifyType::TimeBetweenShots:
        timeBetweenShots = std::get<float>(modifyData);
        break;
    default:
        break;
    }
}

}  // namespace nightjar
