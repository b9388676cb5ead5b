#pragma once

#include "foundation/pools/pool.h"

#include <map>
#include <ranges>

namespace nightjar {

/// One `Pool` for each key.
template <class Key, class T>
class MultiPool {
public:
    /// A fault if the key has a pool already.
    template <std::derived_from<IPoolFactory<T>> Factory>
    void Add(const Key& key, Factory factory, int prewarm = 0)
    {
        if (poolsContainer.contains(key)) {
            throw Fault("this key has a pool already");
        }
        poolsContainer.emplace(key, Pool<T>(std::move(factory), prewarm));
    }

    /// Scene objects that the pool has made live on.
    void Remove(const Key& key) { poolsContainer.erase(key); }

    // Both are a fault if the key has no pool.
    Ref<T> Get(const Key& key) { return PoolOf(key).Get(); }
    void Return(const Key& key, Ref<T> poolObject) { PoolOf(key).Return(poolObject); }

    /// None if the key has no pool.
    Ref<T> TryGet(const Key& key) { return poolsContainer.contains(key) ? Get(key) : nullptr; }

    bool TryReturn(const Key& key, Ref<T> poolObject)
    {
        const bool known = poolsContainer.contains(key);
        if (known) {
            Return(key, poolObject);
        }
        return known;
    }

    /// All that the pools have made, in the order of their keys.
    auto Objects() const { return poolsContainer | std::views::values | std::views::join; }

private:
    Pool<T>& PoolOf(const Key& key)
    {
        const auto found = poolsContainer.find(key);
        if (found == poolsContainer.end()) {
            throw Fault("this key has no pool");
        }
        return found->second;
    }

    std::map<Key, Pool<T>> poolsContainer;
};

}  // namespace nightjar
