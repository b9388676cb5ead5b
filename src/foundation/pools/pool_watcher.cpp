/*
 * Moves copies between the scene and a stack of sleepers kept for each template. A copy's
 * `prototype` is the key it is filed under, so `Spawn` and `Preload` set it on what they make, and
 * `Despawn` relies on it.
 */
#include "foundation/pools/pool_watcher.h"

#include "foundation/logging/dlog.h"
#include "foundation/pools/singleton_pools.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(PoolWatcher);

Ref<Transform> PoolWatcher::GetParentForAlive()
{
    if (!defaultParentForAlive) {
        defaultParentForAlive = SingletonPools::GetPoolDefaultParent(pool);
    }
    return defaultParentForAlive;
}

Ref<Object> PoolWatcher::Spawn(Ref<Object> prototype, Vec3 position, Quat rotation)
{
    Ref<CacheMe> copy = TakeSleeper(prototype);
    if (copy) {
        // Placed while still inactive, so that it does not become active where it was put to
        // sleep.
        copy->GetTransform().SetPose(position, rotation);
        copy->GetObject().SetActive(true);
        if (SingletonPools::parentTransfer) {
            copy->GetTransform().SetParent(GetParentForAlive());
        }
    } else {
        copy = Instantiate(prototype, {GetParentForAlive(), position, rotation})->Get<CacheMe>();
        copy->prototype = prototype;
    }
    // Told last, for new and reused copies alike, so that poolables find the pose, the parent and
    // the active state settled.
    copy->OnSpawn();
    return copy->GetObject();
}

void PoolWatcher::Despawn(CacheMe& copy, bool despawnCall)
{
    // Comes before the copy is switched off, so that poolables can still act on an active object.
    if (despawnCall) {
        copy.OnDespawn();
    }
    copy.GetObject().SetActive(false);
    if (!copy.prototype) {
        Destroy(copy.GetObject());
        return;
    }
    asleepCache[copy.prototype].emplace_back(copy);
    if (SingletonPools::parentTransfer) {
        copy.GetTransform().SetParent(parentForDead);
    }
}

void PoolWatcher::Preload(Ref<Object> prototype)
{
    const Ref<Object> object = Instantiate(prototype, {.parent = parentForDead});
    if (const Ref<CacheMe> copy = object->Get<CacheMe>()) {
        // Must precede `Despawn`, which destroys a copy without a template. That call also reports
        // a despawn that no spawn came before.
        copy->prototype = prototype;
        Despawn(*copy);
    } else {
        Destroy(object);
        DLog::Error({.context = prototype.Get()}, "You preloading an object without CacheMe!");
    }
}

Ref<CacheMe> PoolWatcher::TakeSleeper(Ref<Object> prototype)
{
    // The lookup adds an empty list for a template not met before, which then counts as having no
    // sleepers.
    List<Ref<CacheMe>>& sleepers = asleepCache[prototype];
    if (sleepers.empty()) {
        return nullptr;
    }
    const Ref<CacheMe> taken = sleepers.back();
    sleepers.pop_back();
    return taken;
}

}  // namespace nightjar::inline Zantric
