/*
 * Takes bullets from SingletonPools and turns them towards a point, at a rate limited by reloadCD.
 * Both triggers end in Shoot, which other code can call as well.
 */
#include "foundation/triggers/trigger_to_shoot.h"

#include "foundation/logging/dlog.h"
#include "foundation/math/geometry.h"
#include "foundation/pools/singleton_pools.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(TriggerToShoot);

void TriggerToShoot::Describe(Type<TriggerToShoot>& type)
{
    type.Field("bullet", &TriggerToShoot::bullet);
    type.Field("shootTrigger", &TriggerToShoot::shootTrigger);
    type.Field("simpleTrigger", &TriggerToShoot::simpleTrigger);
    type.Field("triggerOnShoot", &TriggerToShoot::triggerOnShoot);
    type.Field("reloadCD", &TriggerToShoot::reloadCD);
}

void TriggerToShoot::OnStart()
{
    constexpr int kPreloadedBullets = 1000;

    if (shootTrigger) {
        shootTrigger->AddCallback(this, &TriggerToShoot::ShootAtTrigger);
    }
    if (simpleTrigger) {
        simpleTrigger->AddCallback(this, &TriggerToShoot::ShootAhead);
    }
    // Done at the start, so that the cost of filling the pool does not fall on the first shots.
    SingletonPools::Preload(bullet, kPreloadedBullets);
}

Ref<Object> TriggerToShoot::Shoot(Vec2 targetPosition)
{
    // Reloading is an ordinary case and returns none without a log entry; a missing bullet is
    // logged below.
    if (!reloadCD.Ready()) {
        return nullptr;
    }
    if (!bullet) {
        DLog::Error({DLog::Level::Verbose, this, DLog::kShootingTag}, "There is no bullet for {}", GetObject().Name());
        return nullptr;
    }
    const Vec3 muzzle = GetTransform().Position();
    // Only x and y set the direction: from (2, 1) to (5, 1) it is (3, 0). The bullet still starts
    // at the full position, z included.
    const Ref<Object> shot = SingletonPools::Create(bullet, muzzle, Helper::RotateTo(targetPosition - Vec2(muzzle)));
    if (triggerOnShoot) {
        triggerOnShoot->Raise(this);
    }
    DLog::Log({DLog::Level::UltraVerbose, this, DLog::kShootingTag}, "{}was shooted by {}", bullet->Name(),
              GetObject().Name());
    // Only a shot that was made starts the cooldown, so a call that returned none costs no wait.
    reloadCD.Set();
    return shot;
}

}  // namespace nightjar::inline Zantric
