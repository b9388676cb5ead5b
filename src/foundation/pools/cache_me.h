#pragma once

#include "engine/scene/object.h"

namespace nightjar::inline Zantric {

/// Which of the pools of `SingletonPools` keeps a template's copies.
enum class PoolKind { None, Entities, Decals, Projectiles, Audio };

/// A component that wants to know when its pooled object is handed out and put away.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
};

/// Marks a template whose copies `SingletonPools` reuses. Disabled on the template, it turns the reuse off.
class CacheMe : public Component {
public:
    /// Both tell the poolables that were on and under its object when it woke.
    void OnSpawn();
    void OnDespawn();

    /// Whether copies are to be reused.
    bool WantsPooling() const { return pool != PoolKind::None && IsEnabled(); }

    static void Describe(Type<CacheMe>& type);

    PoolKind pool = PoolKind::None;
    Ref<Object> prototype;
    Ref<Object> owner;

private:
    void OnWake() override;

    List<Ref<IPoolable>> poolables;
};

}  // namespace nightjar::inline Zantric
