#pragma once

#include "units/enemies/multiple_health_johnny_fsm.h"

namespace nightjar {

class Collider;
class MeshRenderer;
class RigidBody;

/// A big guard who takes several hits, and whose hat flies off at the first. The hat tumbles to the floor, and
/// lies in the way only for a few seconds.
class HeavyJohnnyFSM : public MultipleHealthJohnnyFSM {
public:
    static void Describe(Type<HeavyJohnnyFSM>& type);

protected:
    void OnStart() override;
    void OnDamage(float damage, Vec3 hitImpulse) override;

private:
    static constexpr float hatLandsDelay = 0.1f;  // seconds before it can touch anything
    static constexpr float hatLyingTime = 3;      // seconds after the hit that it can

    void KickHat(Vec3 hitImpulse);
    void CheckAuthoring(Complaints& complaints) const;

    Ref<RigidBody> hat;
    Ref<Collider> hatCollider;
    Ref<MeshRenderer> hatRenderer;
    bool hatKicked = false;
};

}  // namespace nightjar
