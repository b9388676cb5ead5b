#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "units/model/iunit.h"
#include "units/tuning/idata_user.h"

namespace nightjar {

/// Decides whom an enemy sees. It runs by itself from the start of play to its end, whichever module is current.
class TargetingModFSM : public Component, public IDataUser {
public:
    void Setup(Ref<IDataProvider> /*row*/) override {}
    virtual bool HasTarget() const { return static_cast<bool>(currentTarget); }
    virtual Ref<IUnit> GetTarget() const { return currentTarget; }
    /// How far he sees, in metres.
    virtual float GetDistance() const = 0;

    /// Whom he looks for, and whom his bullets hurt.
    UnitRole TargetsRoleMask() const { return targetsRoleMask; }
    void SetTargetsRoleMask(UnitRole mask) { targetsRoleMask = mask; }

    /// Nearest first.
    List<Ref<IUnit>> DetectNearestTargets(Vec3 position, float visionDistance) const;
    /// He sees nobody from now on.
    void Disable();

    static void Describe(Type<TargetingModFSM>& type);

protected:
    void OnWake() override { targetsRoleMask = targetsRole; }
    void OnStart() override;

    /// It is alive, and neither hidden nor captive.
    static bool IsTargetable(Ref<IUnit> unit);
    static Ref<IUnit> FirstOfRole(const List<Ref<IUnit>>& units, UnitRole role);

    LayerMask wallsMask;
    Ref<IUnit> currentTarget;

private:
    UnitRole targetsRole = UnitRole::None;
    UnitRole targetsRoleMask = UnitRole::None;
};

}  // namespace nightjar
