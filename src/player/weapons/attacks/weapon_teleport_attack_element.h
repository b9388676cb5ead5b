#pragma once

#include "engine/routines/routine.h"
#include "player/weapons/attacks/iweapon_attack_element.h"

namespace nightjar {

class DoorScript;

/// The hero vanishes, and a moment later stands beside his target and strikes it. Where he lands, locked doors that
/// face him open and glass round him breaks. The strike runs to its end even if the weapon is dropped meanwhile.
class WeaponTeleportAttackElement : public IWeaponAttackElement {
public:
    /// Gathers the locked doors of the scene.
    void Init(float maxDistance) override;
    void AttackAtTarget(Vec3 initialPosition, Ref<IHittable> target) override;
    /// Only shows a swing.
    void AttackAtDirection(Vec3 initialPosition, Vec3 attackDirection) override;
    bool IsRanged() const override { return false; }
    /// It takes none.
    void ApplyStatsModification(WeaponModifyType, const ModifyData&) override {}

    static void Describe(Type<WeaponTeleportAttackElement>& type);

private:
    /// What one strike needs once the weapon may be gone.
    struct Blink {
        float teleportShift = 0;
        float openDoorsCheatRange = 0;
        float damage = 0;
        float hitImpulse = 0;
        List<Ref<DoorScript>> doors;
    };

    static Routine Teleport(Blink blink, Vec3 initialPosition, Ref<IHittable> target);
    static void OpenDoors(const Blink& blink, Vec3 playerPosition);
    static void BreakProps(Vec3 playerPosition);

    float teleportShift = 0.3f;      // of the way, by which he lands short of the target
    float openDoorsCheatRange = 10;  // metres
    float damage = 1;
    float hitImpulse = 0;
    List<Ref<DoorScript>> doors;
};

}  // namespace nightjar
