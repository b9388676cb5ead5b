/*
 * Decides whether a template's copies are pooled or plain, and where they sit in the scene. The
 * `CacheMe` on an object names its kind, and `Create`, `Preload` and `Delete` use it to find the
 * `PoolWatcher` that does the work. Watchers belong to the instance and are added as it is
 * enabled; the holders are static, and are found or made when first asked for.
 */
#include "foundation/pools/singleton_pools.h"

#include "engine/scene/scenes.h"

namespace nightjar::inline Zantric {

NIGHTJAR_CLASS(SingletonPools);

void SingletonPools::OnEnable()
{
    SingletonMono::OnEnable();
    // The kind None gets no watcher, since its templates are copied plainly. Enabling again adds
    // nothing for kinds that have one.
    for (const PoolKind kind : {PoolKind::Projectiles, PoolKind::Entities, PoolKind::Decals, PoolKind::Audio}) {
        AddPool(kind);
    }
}

void SingletonPools::AddPool(PoolKind id, bool reparent)
{
    if (!reparent || pools.contains(id)) {
        return;
    }
    // With the transfer on, sleepers get a separate object under the general holder. With it off,
    // the watcher sits on the kind's own holder, which living and sleeping copies then share.
    Object& holder =
        parentTransfer ? *CreateNew("Pool_" + std::string(NameOf(id))) : GetPoolDefaultParent(id)->GetObject();
    const Ref<PoolWatcher> watcher = holder.Add<PoolWatcher>();
    watcher->pool = id;
    watcher->parentForDead = holder.GetTransform();
    pools[id] = watcher;
}

// `node` refers to the static member itself, so a holder assigned through it is remembered for
// later calls.
SingletonPools::Holder SingletonPools::HolderOf(PoolKind pool)
{
    switch (pool) {
    case PoolKind::None:
        return {defaultPath, defaultParent};
    case PoolKind::Entities:
        return {entitiesPath, entitiesParent};
    case PoolKind::Decals:
        return {decalsPath, decalsParent};
    case PoolKind::Projectiles:
        return {projectilesPath, projectilesParent};
    case PoolKind::Audio:
        return {soundsPath, soundsParent};
    }
    throw Fault("no such kind of pool");
}

Ref<Transform> SingletonPools::GetPoolDefaultParent(PoolKind pool)
{
    const Holder holder = HolderOf(pool);
    if (!holder.node) {
        // The other kinds hang below the general holder, which is therefore settled first. None
        // has no parent to ask for, and that ends the recursion.
        const Ref<Transform> root = pool == PoolKind::None ? nullptr : GetPoolDefaultParent(PoolKind::None);
        // By its whole path, so that a level's own object of the same name is left where it is.
        Ref<Object> object = Scenes::FindObject(holder.path);
        if (!object) {
            // "[GENERATED]/Decals" gives "Decals". "[GENERATED]" has no slash, so `rfind` returns
            // `npos`, adding 1 wraps to 0, and the whole path is the name.
            object = Object::Create(std::string(holder.path.substr(holder.path.rfind('/') + 1)), root);
        }
        holder.node = object->GetTransform();
    }
    return holder.node;
}

Ref<Object> SingletonPools::CreateNew(std::string name)
{
    return Object::Create(std::move(name), GetPoolDefaultParent(PoolKind::None));
}

Ref<Object> SingletonPools::Create(Ref<Object> prototype, Vec3 position, Quat rotation)
{
    return Create(prototype, nullptr, position, rotation);
}

Ref<Object> SingletonPools::Create(Ref<Object> prototype, Ref<Object> owner, Vec3 position, Quat rotation)
{
    if (!prototype) {
        return nullptr;
    }
    const Ref<CacheMe> marker = prototype->Get<CacheMe>();
    Ref<Object> copy;
    if (!marker || marker->pool == PoolKind::None) {
        copy = Instantiate(prototype, {GetPoolDefaultParent(PoolKind::None), position, rotation});
    } else if (const Ref<PoolWatcher> watcher = WatcherOf(marker->pool)) {
        // A disabled marker still names a kind, so the plain copy goes among that kind's living
        // ones.
        copy = marker->IsEnabled() ? watcher->Spawn(prototype, position, rotation)
                                   : Instantiate(prototype, {watcher->GetParentForAlive(), position, rotation});
    }
    if (copy && marker) {
        // Written at each use, so a reused copy takes its new owner in place of the last one.
        CacheMe& record = *copy->Get<CacheMe>();
        record.prototype = prototype;
        record.owner = owner;
    }
    return copy;
}

void SingletonPools::Preload(Ref<Object> prototype, int amount)
{
    const Ref<CacheMe> marker = prototype ? prototype->Get<CacheMe>() : nullptr;
    const Ref<PoolWatcher> watcher = marker && marker->WantsPooling() ? WatcherOf(marker->pool) : nullptr;
    // Without a watcher the loop does not start, which covers a missing template and one that does
    // not want pooling.
    for (int i = 0; watcher && i < amount; ++i) {
        watcher->Preload(prototype);
    }
}

void SingletonPools::Delete(Ref<Object> object)
{
    // The object's own marker is asked, not its template's, so disabling it on one copy has that
    // copy destroyed.
    const Ref<CacheMe> marker = object->Get<CacheMe>();
    if (!marker || !marker->WantsPooling()) {
        Destroy(object);
    } else if (const Ref<PoolWatcher> watcher = WatcherOf(marker->pool)) {
        watcher->Despawn(*marker);
    }
}

Ref<PoolWatcher> SingletonPools::WatcherOf(PoolKind pool)
{
    const auto& pools = Instance()->pools;
    const auto found = pools.find(pool);
    return found == pools.end() ? nullptr : found->second;
}

}  // namespace nightjar::inline Zantric
