#pragma once

#include "engine/base/ref.h"

#include <variant>

namespace nightjar {

class PlayerProjectile;
class WeaponTargetingSO;

enum class ShootType { Instant, Projectile, Throwable };

enum class SpreadStyle {
    Fan,     ///< evenly from one edge of the spread to the other
    Random,  ///< anywhere within it
};

/// The stats of a weapon that a modification can replace. Each strategy takes its own and ignores the rest.
enum class WeaponModifyType {
    ShootType,
    ShotsPerAttack,
    ProjectileToShoot,
    ShootStyle,
    ShootSpreadAngle,
    TimeBetweenShots,
    HitImpulse,
    PiercingShot,
    BulletsPerShot,
    BulletsSpreadAngle,
    WeaponTargeting,
    SplashAngle,
    SplashDistance,
    ShootDistance,
    WaveDamageIgnore,
    AttackDelay,
    AttackCooldown,
    MaxTargets,
};

/// The stats that a modification can replace on each projectile, just after its launch.
enum class ProjectileModifyType {
    FlightSpeed,
    WallBounceN,
    BouncesN,
    BoomerangBouncesN,
    BounceDistance,
    StayInWalls,
    PiercingThroughWalls,
    PiercingThroughEnemies,
    FlightTime,
};

/// The new value of a stat. The stat decides which alternative it is, and `std::get` of another is a fault.
using ModifyData =
    std::variant<int, float, bool, ShootType, SpreadStyle, Ref<PlayerProjectile>, Ref<WeaponTargetingSO>>;

/// A switch travels as an integer, and is on for exactly 1.
inline bool IsSwitchedOn(const ModifyData& data)
{
    return std::get<int>(data) == 1;
}

}  // namespace nightjar
