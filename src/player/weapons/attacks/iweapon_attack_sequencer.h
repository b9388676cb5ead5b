#pragma once

#include "engine/base/event.h"
#include "engine/content/described.h"
#include "engine/routines/routine.h"
#include "player/weapons/weapon_stats.h"
#include "units/model/ihittable.h"

namespace nightjar {

class EnemyFSM;

/// Decides how many shots make one attack, and when and where each goes.
class IWeaponAttackSequencer : public Record {
public:
    Event<Ref<IHittable>> EventAttackedAtTarget;
    /// A unit vector along the ground.
    Event<Vec3> EventAttackedAtDirection;

    virtual void Init() {}
    /// The attack lasts as long as this does.
    virtual Routine AttackRoutine(Vec3 weaponPosition, Ref<EnemyFSM> enemy) = 0;
    virtual void ApplyStatsModification(WeaponModifyType, const ModifyData&) {}
};

}  // namespace nightjar
