#pragma once

#include "engine/scene/layers.h"
#include "foundation/singletons/singleton_mono.h"
#include "units/model/ihittable.h"

namespace nightjar {

class EnemyFSM;

/// Every enemy and every hittable thing that the level began with, dead or alive, for the hero's weapons and perks and
/// for the game modes. It also passes on what happens to any enemy.
class EnemyCollection : public SingletonMono<EnemyCollection> {
public:
    struct NearestEnemy {
        Ref<EnemyFSM> enemy;
        bool walledIn = false;
    };

    /// The hero's attack on an enemy has begun.
    Event<Ref<EnemyFSM>> EventPreHit;
    /// An enemy was hurt and lives.
    Event<Ref<EnemyFSM>> EventEnemyDamage;
    Event<Ref<EnemyFSM>> EventEnemyKill;

    static const List<Ref<EnemyFSM>>& AllEnemies() { return Instance()->allEnemies; }
    static const List<Ref<IHittable>>& AllTargetables() { return Instance()->allTargetable; }

    /// The nearest living enemy in plain view that no projectile is flying at, or none.
    Ref<EnemyFSM> GetNearest(Vec3 from);
    /// The same, in view or not.
    NearestEnemy GetNearestWithoutOcclusion(Vec3 from);
    /// The answer to the last of those two.
    Ref<EnemyFSM> Nearest() const { return nearest; }

    /// Those nearer than `radius`, in the level's order. `withObstacles` leaves out whatever is behind a wall.
    List<Ref<EnemyFSM>> GetEnemies(Vec3 source, float radius, bool withObstacles, bool enabledOnly) const;
    List<Ref<IHittable>> GetTargetables(Vec3 source, float radius, bool withObstacles, bool enabledOnly) const;
    int GetEnemiesLeft() const;

    /// An enemy is almost killed while a projectile flies at it, so that the hero turns to the next.
    void AddToAlmostKilled(Ref<EnemyFSM> enemy);
    void DeleteFromAlmostKilled(Ref<EnemyFSM> enemy);
    bool IsAlmostKilled(Ref<EnemyFSM> enemy) const;

    /// A body that has been seen alarms nobody again.
    void AddToBodySeen(Ref<EnemyFSM> enemy) { bodySeen.push_back(enemy); }
    bool IsBodySeen(Ref<EnemyFSM> enemy) const;

    void RaisePrehitEvent(Ref<EnemyFSM> enemy) const { EventPreHit.Raise(enemy); }
    void RaiseDamageEvent(Ref<EnemyFSM> enemy) const { EventEnemyDamage.Raise(enemy); }
    void RaiseKillEvent(Ref<EnemyFSM> enemy) const { EventEnemyKill.Raise(enemy); }

    /// What stands between the hero's weapon and a target.
    LayerMask BlockedMask() const { return blockedMask; }
    void SetBlockedMask(LayerMask mask) { blockedMask = mask; }

    static void Describe(Type<EnemyCollection>& type);

private:
    void OnWake() override;

    Ref<EnemyFSM> FindNearest(Vec3 from, bool withObstacles) const;
    bool IsBlocked(Vec3 from, Vec3 to) const;
    template <class T>
    List<Ref<T>> GetTargets(const List<Ref<T>>& candidates, Vec3 source, float radius, bool withObstacles,
                            bool enabledOnly) const;

    List<Ref<EnemyFSM>> allEnemies;
    List<Ref<IHittable>> allTargetable;
    List<Ref<EnemyFSM>> almostKilled;
    List<Ref<EnemyFSM>> bodySeen;
    LayerMask blockedMask;
    Ref<EnemyFSM> nearest;
};

}  // namespace nightjar
