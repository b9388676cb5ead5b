/*
 * Fires one bullet per shot at a random angle inside the arc, using numbers read from a data row.
 * Setup has to run first, because Shoot and its range check both read the row it stores.
 */
#include "units/shooting/infinite_fire_shoot_mod_fsm.h"

#include "engine/math/random.h"
#include "engine/particles/particle_system.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(InfiniteFireShootModData);
NIGHTJAR_CLASS(InfiniteFireShootModFSM);

List<DataProvider::Column> InfiniteFireShootModData::Columns()
{
    const List<Column> own = {
        {"InfiniteFireDamage", &damage},
        {"InfiniteFireProjectileSpeed", &projectileSpeed, kAboveZero},
        {"InfiniteFireShootingArc", &shootingArc},
        {"InfiniteFireMinShootRange", &minShootRange},
    };
    return Join(BulletShootModData::Columns(), own);
}

void InfiniteFireShootModFSM::Describe(Type<InfiniteFireShootModFSM>& type)
{
    type.Extends<BulletShootModFSM>();
    type.Field("aimPoint", &InfiniteFireShootModFSM::aimPoint).Required();
}

void InfiniteFireShootModFSM::Setup(Ref<IDataProvider> row)
{
    BulletShootModFSM::Setup(row);
    data = DataProvider::GetData<InfiniteFireShootModData>(row, *this);
}

void InfiniteFireShootModFSM::Shoot()
{
    if (!PrefireCheck()) {
        return;
    }
    shootVfx->Play();
    AudioManager::PlayAtPosition(AudioPlace::Shoot_Enemy, GetTransform().Position());
    // The arc counts to either side: a shootingArc of 10 gives each bullet its own angle between
    // -10 and 10.
    LaunchBullet(aimPoint->Position(), Random::Range(-data->shootingArc, data->shootingArc), *data);
}

}  // namespace nightjar
