/*
 * Launches one bullet per shot towards the point where the target should be when the bullet gets
 * there, as far as the row's coefficient asks. The timed shooter it extends decides when a shot is
 * due, and Setup must have stored the row by then. Shoot makes the bullet first, since the bullet
 * itself tells the flight time from which the lead is worked out.
 */
#include "units/shooting/projectile_shoot_mod_fsm.h"

#include "engine/particles/particle_system.h"
#include "player/projectiles/bullet_projectile.h"
#include "services/audio/audio_manager.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {
namespace {

constexpr float kShotHeight = 1;
constexpr float kShotVolume = 0.8f;

}  // namespace

NIGHTJAR_CLASS(ProjectileShootModData);
NIGHTJAR_CLASS(ProjectileShootModFSM);

void ProjectileShootModData::Describe(Type<ProjectileShootModData>& type)
{
    type.Extends<TimedConeShootingModData>();
    type.Field("damage", &ProjectileShootModData::damage);
    type.Field("projectileSpeed", &ProjectileShootModData::projectileSpeed);
    type.Field("predictionCoefficient", &ProjectileShootModData::predictionCoefficient);
}

List<DataProvider::Column> ProjectileShootModData::Columns()
{
    const List<Column> own = {
        {"ProjectileDamage", &damage},
        {"ProjectileSpeed", &projectileSpeed, kAboveZero},
        {"ProjectilePredictionCoefficient", &predictionCoefficient},
    };
    return Join(TimedConeShootingModData::Columns(), own);
}

void ProjectileShootModFSM::Describe(Type<ProjectileShootModFSM>& type)
{
    type.Extends<ConeShootingModFSM>();
    type.Field("projectile", &ProjectileShootModFSM::projectile).Required();
    type.Field("shootStart", &ProjectileShootModFSM::shootStart).Required();
    type.Field("shootEffect", &ProjectileShootModFSM::shootEffect).Required();
}

void ProjectileShootModFSM::Setup(Ref<IDataProvider> row)
{
    TimedConeShootingModFSM::Setup(row);
    data = DataProvider::GetData<ProjectileShootModData>(row, *this);
}

void ProjectileShootModFSM::Shoot()
{
    const Ref<IUnit> target = targeting->GetTarget();
    if (!target) {
        return;
    }
    if (const auto emitter = AudioManager::PlayAtPosition(AudioPlace::Shoot_Shotgun, GetTransform().Position())) {
        emitter->SetVolumeCoefficient(kShotVolume);
    }
    shootEffect->Play();

    // Fixes the world height at 1 wherever the muzzle is; with the direction flattened below, the
    // bullet sets out level.
    const Vec3 start = WithY(shootStart->Position(), kShotHeight);
    const Ref<BulletProjectile> bullet = Instantiate(projectile, {.position = start, .rotation = Quat()});
    bullet->SetFlightSpeed(data->projectileSpeed);
    // The time is measured to where the target is now. With 0.5 seconds of flight, a coefficient
    // of 0.5 and a target running at 4 metres a second, lead is 0.25 and the aim point lies 1
    // metre ahead.
    const float lead = bullet->GetFlyTime(start, target->Position()) * data->predictionCoefficient;
    const Vec3 aimPoint = target->Position() + target->Velocity() * lead;
    bullet->Launch(GetObject(), Normalized(WithY(aimPoint - start, 0)), data->damage, data->projectileSpeed,
                   targeting->TargetsRoleMask());
}

}  // namespace nightjar
