#pragma once

#include "engine/scene/component.h"
#include "player/weapons/adapters/iweapon_skin_to_gameplay_adapter.h"
#include "player/weapons/attacks/iweapon_attacker.h"
#include "player/weapons/modifications/weapon_upgrader.h"
#include "player/weapons/reloading/iweapon_reloader.h"
#include "player/weapons/targeting/iweapon_magneter.h"
#include "player/weapons/targeting/iweapon_target_checker.h"

#include <memory>

namespace nightjar {

class WeaponModificationSO;

/// All that the hero's auto-attack knows of a weapon. The work is done by six strategies that the weapon's template
/// chooses; this wires them to each other when the weapon is equipped.
class WeaponGameplayController : public Component {
public:
    /// Of whichever weapon the hero holds.
    static inline Event<Ref<PlayerProjectile>> EventProjectileLaunched;
    /// An instant shot's start and unit direction.
    static inline Event<Vec3, Vec3> EventHitScanLaunched;

    Event<Ref<EnemyFSM>> EventAimStarted;
    Event<> EventAimEnded;
    /// The wind-up is over and the strike begins.
    Event<Ref<EnemyFSM>> EventAttackStarted;
    Event<> EventAttackEnded;
    /// The attack animation is to hold still until the strike.
    Event<> EventAnimationStopped;

    /// Once, when the weapon is equipped.
    void Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> aimer);

    Ref<EnemyFSM> FindPotentialTarget(Vec3 fromPosition);
    bool CanAttack(Ref<EnemyFSM> enemy, Vec3 myPosition) const;
    void StartAttack(Ref<EnemyFSM> enemy);
    void StopAllAttacks();

    bool IsRanged() const;
    /// The reach, with the ground that the hero covers during the wind-up.
    float GetDistance() const;
    bool IsMagnetic() const;
    /// The pull on the stick as (x, z, 0).
    Vec3 GetMagneticForce(Ref<EnemyFSM> enemy, Vec3 playerPosition) const;

    void ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData);
    void UpgradeWith(const List<Ref<WeaponModificationSO>>& upgrades);
    void DisableIntrinsicMods();

    /// For an authoring rule: complains if these modifications would break the weapon's timing, or could not act on it.
    void CheckModifications(const List<Ref<WeaponModificationSO>>& modifications, Complaints& complaints) const;
    /// Also complains if an upgrade sets a stat that the weapon's own modifications set too: whichever comes later
    /// would win, and the upgrade would do nothing or undo them.
    void CheckUpgrade(const List<Ref<WeaponModificationSO>>& upgrades, Complaints& complaints) const;

    static void Describe(Type<WeaponGameplayController>& type);

private:
    void OnAfterFrame() override;

    void RelayAttackPhases();
    void ConnectVisuals();
    void ConnectUpgrader();

    void CheckAuthoring(Complaints& complaints) const;
    void CheckAttackDelay(float attackDelay, Complaints& complaints) const;
    void CheckModification(const WeaponModificationSO& modification, Complaints& complaints) const;

    std::unique_ptr<IWeaponTargetChecker> targetChecker;
    std::unique_ptr<IWeaponAttacker> attacker;
    std::unique_ptr<IWeaponReloader> reloader;
    std::unique_ptr<IWeaponMagneter> magneter;
    std::unique_ptr<WeaponUpgrader> upgrader;
    std::unique_ptr<IWeaponSkinToGameplayAdapter> skinToGameplayAdapter;
};

}  // namespace nightjar
