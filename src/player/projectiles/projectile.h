#pragma once

#include "engine/scene/object.h"
#include "units/model/unit_role.h"

namespace nightjar {

/// The base of all that is shot or thrown. It lies still until it is launched, and then moves and answers contacts for
/// as long as it is enabled.
class Projectile : public Component {
public:
    virtual void Launch(Ref<Object> launcher);

    Ref<Object> Owner() const { return owner; }
    bool Launched() const { return launched; }

    /// The units that it may harm.
    UnitRole TargetRoleMask() const { return targetRoleMask; }
    void SetTargetRoleMask(UnitRole mask) { targetRoleMask = mask; }

    /// It has been turned back. The mark lasts until the contact that it is set in, or the next, has been handled.
    void SetAsReflected() { reflected = true; }

    static void Describe(Type<Projectile>& type);

protected:
    virtual void GeneralUpdate(float deltaTime) = 0;
    virtual void FlightUpdate(float deltaTime) = 0;
    virtual void OnTriggerCollision(Collider& other) = 0;

    bool IsReflected() const { return reflected; }
    bool IsFlying() const { return launched && IsRunning(); }
    bool IsAimedAt(UnitRole role) const { return (role & targetRoleMask) != UnitRole::None; }

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void CheckAuthoring(Complaints& complaints) const;

    Ref<Object> owner;
    bool launched = false;
    UnitRole targetRoleMask = UnitRole::None;
    bool reflected = false;
};

}  // namespace nightjar
