/*
 * Gathers the poolables on and under its object once, on waking, and passes each spawn and despawn
 * on to them.
 */
#include "foundation/pools/cache_me.h"

#include "foundation/logging/dlog.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(CacheMe);

void CacheMe::Describe(Type<CacheMe>& type)
{
    type.Field("pool", &CacheMe::pool);
}

void CacheMe::OnWake()
{
    // Poolables on inactive children are gathered too, as the list is not built again when they
    // are switched on.
    poolables = GetAllInChildren<IPoolable>(Inactive::Include);
}

void CacheMe::OnSpawn()
{
    DLog::Log({DLog::Level::UltraVerbose, this, DLog::kPoolTag}, "Spawned {}", GetObject().Name());
    for (const Ref<IPoolable>& poolable : poolables) {
        // A poolable may have been destroyed since the list was made.
        if (poolable) {
            poolable->OnSpawn();
        }
    }
}

void CacheMe::OnDespawn()
{
    DLog::Log({DLog::Level::UltraVerbose, this, DLog::kPoolTag}, "Despawned {}", GetObject().Name());
    for (const Ref<IPoolable>& poolable : poolables) {
        if (poolable) {
            poolable->OnDespawn();
        }
    }
}

}  // namespace nightjar::inline Zantric
