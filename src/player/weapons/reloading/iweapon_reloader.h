#pragma once

#include "engine/base/event.h"
#include "engine/content/described.h"
#include "player/weapons/weapon_stats.h"

namespace nightjar {

class IWeaponAttacker;

/// Decides when a weapon may attack again.
class IWeaponReloader : public Record {
public:
    /// It was ready and no longer is.
    Event<> EventReloadStarted;
    Event<> EventReloadEnded;
    /// The seconds until it will be ready.
    Event<float> EventReloadTimeBecameKnown;

    virtual void Init(IWeaponAttacker& attacker) = 0;
    virtual void ReloadUpdate(float delta) = 0;
    virtual bool IsReady() const = 0;
    /// A strike has begun.
    virtual void StartReload() = 0;
    virtual void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) = 0;
};

}  // namespace nightjar
