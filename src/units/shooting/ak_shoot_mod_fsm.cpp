/*
 * Fires a burst of bullets one after another, each at its own angle of the arc. `Setup` keeps the
 * row that the burst reads, `Shoot` starts the `Burst` routine, and `shooting` keeps a second
 * burst from starting before the first has ended.
 */
#include "units/shooting/ak_shoot_mod_fsm.h"

#include "engine/particles/particle_system.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "services/audio/audio_manager.h"

namespace nightjar {

NIGHTJAR_CLASS(AKShootModData);
NIGHTJAR_CLASS(AKShootModFSM);

void AKShootModData::Describe(Type<AKShootModData>& type)
{
    type.Extends<BulletShootModData>();
    type.Field("bulletsCount", &AKShootModData::bulletsCount);
    type.Field("shootInterval", &AKShootModData::shootInterval);
}

List<DataProvider::Column> AKShootModData::Columns()
{
    const List<Column> own = {
        {"AKDamage", &damage},
        {"AKProjectileSpeed", &projectileSpeed, kAboveZero},
        {"AKShootingArc", &shootingArc},
        {"AKBulletsCount", &bulletsCount, kAboveZero},
        {"AKShootInterval", &shootInterval},
        {"AKMinShootRange", &minShootRange},
    };
    return Join(BulletShootModData::Columns(), own);
}

void AKShootModFSM::Describe(Type<AKShootModFSM>& type)
{
    type.Extends<BulletShootModFSM>();
    type.Field("aimPoint", &AKShootModFSM::aimPoint).Required();
}

void AKShootModFSM::Setup(Ref<IDataProvider> row)
{
    BulletShootModFSM::Setup(row);
    data = DataProvider::GetData<AKShootModData>(row, *this);
}

// `Burst` does not ask again, so a hero who comes closer meanwhile does not stop it. A distance of
// exactly `minShootRange` is far enough.
bool AKShootModFSM::PrefireCheck() const
{
    const Vec3 hero = GameConnector::Player()->GetTransform().Position();
    return Distance(GetTransform().Position(), hero) >= data->minShootRange;
}

void AKShootModFSM::Shoot()
{
    if (PrefireCheck() && !shooting) {
        StartRoutine(Burst());
    }
}

Routine AKShootModFSM::Burst()
{
    shooting = true;
    for (int i = 0; i < data->bulletsCount; ++i) {
        // The wait comes before the first bullet as well: 4 bullets at 0.1 s leave about 0.1, 0.2,
        // 0.3 and 0.4 s after the start. `aimPoint` can vanish during it, hence the check after
        // each wait.
        co_await Seconds(data->shootInterval);
        if (!aimPoint) {
            break;  // the gun has gone with its dead owner
        }
        shootVfx->Play();
        AudioManager::PlayAtPosition(AudioPlace::Shoot_Enemy, GetTransform().Position());
        LaunchBullet(aimPoint->Position(), FanAngle(data->shootingArc, i, data->bulletsCount), *data);
    }
    shooting = false;
}

}  // namespace nightjar
