/*
 * Gives a steering pull of constant strength towards an enemy inside a band of distances, and none
 * elsewhere. Distance is measured along the ground, with height tested apart.
 */
#include "player/weapons/targeting/weapon_magneter.h"

#include "engine/scene/object.h"
#include "units/body/damageable.h"
#include "units/enemies/enemy_fsm.h"

namespace nightjar {

namespace {

constexpr float kMaxHeightDifference = 1.5f;  // an enemy further up or down is on another floor

}  // namespace

NIGHTJAR_CLASS(WeaponMagneter);

void WeaponMagneter::Describe(Type<WeaponMagneter>& type)
{
    type.Field("minMagneticDistance", &WeaponMagneter::minMagneticDistance);
    type.Field("maxMagneticDistance", &WeaponMagneter::maxMagneticDistance);
    type.Field("magneticK", &WeaponMagneter::magneticK);
}

bool WeaponMagneter::IsWeaponMagnetic(bool isReady, float /*attackDelay*/) const
{
    return isReady;
}

Vec3 WeaponMagneter::GetWeaponMagneticForce(Ref<EnemyFSM> enemy, Vec3 playerPosition) const
{
    const Vec3 toEnemy = enemy->GetTransform().Position() - playerPosition;
    const Vec2 alongGround(toEnemy.x, toEnemy.z);
    const float distance = Length(alongGround);
    const bool inBand = distance > minMagneticDistance && distance <= maxMagneticDistance;
    // CanBeHit takes the direction from the enemy to the hero, hence the minus.
    if (!inBand || std::abs(toEnemy.y) >= kMaxHeightDifference || !enemy->damageable->CanBeHit(-Normalized(toEnemy))) {
        return {};
    }
    // Dividing by the distance leaves the length at magneticK: an offset of (3, 4) with 0.5 gives
    // (0.3, 0.4). The band shuts out a distance of 0 as long as its minimum is not negative.
    return {alongGround * (magneticK / distance), 0};
}

}  // namespace nightjar
