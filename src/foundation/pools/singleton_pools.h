#pragma once

#include "foundation/pools/pool_watcher.h"
#include "foundation/singletons/singleton_mono.h"

namespace nightjar::inline Zantric {

/// Makes and reuses copies of templates that carry a `CacheMe`, and keeps them tidy under "[GENERATED]".
class SingletonPools : public SingletonMono<SingletonPools> {
public:
    /// Whether sleeping copies move to a holder of their own. It costs two changes of parent for each use.
    static inline bool parentTransfer = false;

    // Where each kind's copies are gathered. The general holder is the kind None's.
    static constexpr std::string_view projectilesPath = "[GENERATED]/Projectiles";
    static constexpr std::string_view entitiesPath = "[GENERATED]/Entities";
    static constexpr std::string_view decalsPath = "[GENERATED]/Decals";
    static constexpr std::string_view soundsPath = "[GENERATED]/Sounds";
    static constexpr std::string_view defaultPath = "[GENERATED]";

    /// A reused copy if the template wants pooling, otherwise a plain one. None for no template, or an unknown kind.
    static Ref<Object> Create(Ref<Object> prototype, Ref<Object> owner, Vec3 position, Quat rotation);
    static Ref<Object> Create(Ref<Object> prototype, Vec3 position, Quat rotation);
    /// An empty object under the general holder.
    static Ref<Object> CreateNew(std::string name);
    /// Makes sleeping copies ahead of time, if the template wants pooling.
    static void Preload(Ref<Object> prototype, int amount);
    /// Puts a pooled copy to sleep, and destroys any other object.
    static void Delete(Ref<Object> object);

    /// The holder of a kind's copies, made if there is none.
    static Ref<Transform> GetPoolDefaultParent(PoolKind pool);
    /// Gives a kind its watcher, unless it has one or `reparent` is off.
    void AddPool(PoolKind id, bool reparent = true);

private:
    struct Holder {
        std::string_view path;
        Ref<Transform>& node;
    };

    void OnEnable() override;
    static Ref<PoolWatcher> WatcherOf(PoolKind pool);
    static Holder HolderOf(PoolKind pool);

    // The holders found or made so far. They go with their scene, and are then looked for again.
    static inline Ref<Transform> projectilesParent;
    static inline Ref<Transform> entitiesParent;
    static inline Ref<Transform> decalsParent;
    static inline Ref<Transform> soundsParent;
    static inline Ref<Transform> defaultParent;

    std::map<PoolKind, Ref<PoolWatcher>> pools;
};

}  // namespace nightjar::inline Zantric
