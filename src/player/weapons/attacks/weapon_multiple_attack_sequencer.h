#pragma once

#include "player/weapons/attacks/iweapon_attack_sequencer.h"

namespace nightjar {

/// Fires `shotsPerAttack` volleys of `bulletsPerShot` each. Exactly one bullet goes at the target, and the others
/// spread round the line to it.
class WeaponMultipleAttackSequencer : public IWeaponAttackSequencer {
public:
    using SpreadStyle = nightjar::SpreadStyle;

    Routine AttackRoutine(Vec3 weaponPosition, Ref<EnemyFSM> enemy) override;
    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData) override;

    static void Describe(Type<WeaponMultipleAttackSequencer>& type);

private:
    // Angles are in degrees from +x towards +z. A target of none sends the shot along its angle.
    Routine ShootAllAttacks(Ref<IHittable> target, float angle0);
    void ShootAllShots(Ref<IHittable> target, float angle0) const;
    void ShootBullet(Ref<IHittable> target, float angle) const;

    int shotsPerAttack = 1;
    int bulletsPerShot = 1;
    SpreadStyle attackSpreadStyle = SpreadStyle::Fan;
    SpreadStyle shotSpreadStyle = SpreadStyle::Fan;
    float attackSpreadAngle = 0;  // from edge to edge, over the volleys
    float shotSpreadAngle = 0;    // likewise within one volley
    float timeBetweenShots = 0;   // after each volley, the last too
};

}  // namespace nightjar
