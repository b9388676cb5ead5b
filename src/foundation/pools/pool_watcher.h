#pragma once

#include "foundation/pools/cache_me.h"

#include <map>

namespace nightjar::inline Zantric {

/// Keeps the sleeping copies of one kind of pool, by template. `SingletonPools` puts one on each holder object.
class PoolWatcher : public Component {
public:
    /// Wakes a sleeping copy, or makes a new one.
    Ref<Object> Spawn(Ref<Object> prototype, Vec3 position, Quat rotation);
    /// Puts a copy to sleep; one that does not know its template is destroyed.
    void Despawn(CacheMe& copy, bool despawnCall = true);
    void Despawn(Object& copy) { Despawn(*copy.Get<CacheMe>()); }
    /// Makes one sleeping copy.
    void Preload(Ref<Object> prototype);

    Ref<Transform> GetParentForAlive();

    PoolKind pool = PoolKind::None;
    Ref<Transform> parentForDead;

private:
    Ref<CacheMe> TakeSleeper(Ref<Object> prototype);

    Ref<Transform> defaultParentForAlive;
    std::map<Ref<Object>, List<Ref<CacheMe>>> asleepCache;
};

}  // namespace nightjar::inline Zantric
