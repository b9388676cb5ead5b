/*
 * Launches a whole fan of bullets from one point for each shot, with one sound and one effect for
 * all of them. Setup must store the row first, since the range check and the loop both read it.
 */
#include "units/shooting/shotgun_shoot_mod_fsm.h"

#include "engine/particles/particle_system.h"
#include "services/audio/audio_manager.h"

namespace nightjar {
namespace {

constexpr float kShotHeight = 1.5f;

}  // namespace

NIGHTJAR_CLASS(ShotgunShootModData);
NIGHTJAR_CLASS(ShotgunShootModFSM);

void ShotgunShootModData::Describe(Type<ShotgunShootModData>& type)
{
    type.Extends<BulletShootModData>();
    type.Field("bulletsCount", &ShotgunShootModData::bulletsCount);
}

List<DataProvider::Column> ShotgunShootModData::Columns()
{
    // Only bulletsCount belongs to this class; the other columns fill inherited fields.
    const List<Column> own = {
        {"ShotgunDamage", &damage},
        {"ShotgunProjectileSpeed", &projectileSpeed, kAboveZero},
        {"ShotgunShootingArc", &shootingArc},
        {"ShotgunBulletsCount", &bulletsCount, kAboveZero},
        {"ShotgunMinShootRange", &minShootRange},
    };
    return Join(BulletShootModData::Columns(), own);
}

void ShotgunShootModFSM::Setup(Ref<IDataProvider> row)
{
    BulletShootModFSM::Setup(row);
    data = DataProvider::GetData<ShotgunShootModData>(row, *this);
}

void ShotgunShootModFSM::Shoot()
{
    if (!PrefireCheck()) {
        return;
    }
    const Vec3 position = GetTransform().Position();
    AudioManager::PlayAtPosition(AudioPlace::Boss_Shotgun, position);
    shootVfx->Play();
    for (int i = 0; i < data->bulletsCount; ++i) {
        // The bullets differ only in their index: a count of 4 asks FanAngle for places 0 to 3 of
        // the same arc.
        LaunchBullet(position + kUp * kShotHeight, FanAngle(data->shootingArc, i, data->bulletsCount), *data);
    }
}

}  // namespace nightjar
