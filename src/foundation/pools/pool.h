#pragma once

#include "foundation/pools/pool_factory.h"

namespace nightjar {

/// Hands objects out and takes them back: `messages = Pool<Message>(CloneFactory(original, parent), 3)`.
///
/// Showing, hiding and resetting is the object's own business. A walk over the pool meets every object that it has
/// made, in that order, whether handed out or not.
template <class T>
class Pool {
public:
    /// Has no factory, and so nothing to give, until another pool is assigned to it.
    Pool() = default;

    template <std::derived_from<IPoolFactory<T>> Factory>
    explicit Pool(Factory factory, int prewarm = 0) : objectsFactory(std::make_unique<Factory>(std::move(factory)))
    {
        for (int i = 0; i < prewarm; ++i) {
            Return(Make());
        }
    }

    /// The one returned last, or else a new one.
    Ref<T> Get()
    {
        if (awailableObjects.empty()) {
            return Make();
        }
        const Ref<T> taken = awailableObjects.back();
        awailableObjects.pop_back();
        return taken;
    }

    /// Once for each `Get`: nothing checks where it came from, or that it is not here already.
    void Return(Ref<T> poolObject) { awailableObjects.push_back(poolObject); }

    auto begin() const { return pooledObjects.begin(); }
    auto end() const { return pooledObjects.end(); }

private:
    Ref<T> Make()
    {
        if (!objectsFactory) {
            throw Fault("this pool has no factory");
        }
        return pooledObjects.emplace_back(objectsFactory->Create());
    }

    List<Ref<T>> pooledObjects;
    List<Ref<T>> awailableObjects;
    std::unique_ptr<IPoolFactory<T>> objectsFactory;
};

}  // namespace nightjar
