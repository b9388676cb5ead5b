#pragma once

#include "engine/math/rotation.h"
#include "units/shooting/rifle_shoot_mod_fsm.h"

namespace nightjar {

class RifleShieldShootModData : public RifleShootModData {};

/// A rifleman behind a shield, which he moves aside to aim. He turns so slowly that the hero can run round him.
///
/// This only moves the shield: it is `NoHitToShield` that stops the hits.
class RifleShieldShootModFSM : public RifleShootModFSM {
public:
    void Interrupt() override;

    static void Describe(Type<RifleShieldShootModFSM>& type);

private:
    void OnStart() override;
    void Init() override;
    void SpecificLookAt() override;
    void MoveShield(Vec3 position, Quat rotation) const;

    Ref<Transform> shield;
    Vec3 shieldPosShoot;
    Quat shieldRotShoot;
    Vec3 shieldPosIdle;
    Quat shieldRotIdle;
};

}  // namespace nightjar
