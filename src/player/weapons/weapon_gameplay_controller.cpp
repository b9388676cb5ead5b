/*
 * Ties a weapon's target checker, attacker, reloader, magneter, upgrader and skin adapter into one
 * object. Init sets them up and wires their events: the start of an attack sets off the reload,
 * shots go to the skin, and projectiles and hits go to the upgrader. In play, FindPotentialTarget
 * comes first, then CanAttack and StartAttack, as these two use factors left by the search. The
 * Check methods examine authored data and only add complaints.
 */
#include "player/weapons/weapon_gameplay_controller.h"

#include "engine/content/type.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_search.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "player/projectiles/player_projectile_boomerang.h"
#include "player/weapons/attacks/iweapon_attack_element.h"
#include "player/weapons/modifications/explosive_and_recoil_on_hit_mod_so.h"
#include "player/weapons/modifications/lightsaber_force_so.h"
#include "player/weapons/modifications/weapon_stats_mod_so.h"
#include "player/weapons/reloading/weapon_reloader_two_katanas.h"
#include "player/weapons/skins/throwable_skin.h"
#include "player/weapons/skins/weapon_skin_x.h"

#include <fmt/format.h>

namespace nightjar {

NIGHTJAR_CLASS(WeaponGameplayController);

void WeaponGameplayController::Describe(Type<WeaponGameplayController>& type)
{
    // Init and the calls after it use these six without a null test, so each must be set.
    type.Field("targetChecker", &WeaponGameplayController::targetChecker).Required();
    type.Field("attacker", &WeaponGameplayController::attacker).Required();
    type.Field("reloader", &WeaponGameplayController::reloader).Required();
    type.Field("magneter", &WeaponGameplayController::magneter).Required();
    type.Field("upgrader", &WeaponGameplayController::upgrader).Required();
    type.Field("skinToGameplayAdapter", &WeaponGameplayController::skinToGameplayAdapter).Required();
    type.Rule(&WeaponGameplayController::CheckAuthoring);
}

void WeaponGameplayController::Init(Ref<WeaponSkinX> weaponSkin, Ref<AimSolver> aimer)
{
    targetChecker->Init();
    // Comes before MaxAttackDistance is read below, so a reach that the upgrader changes here is
    // the one the attacker gets.
    upgrader->Init(this);
    attacker->Init(this, *skinToGameplayAdapter, targetChecker->MaxAttackDistance());
    reloader->Init(*attacker);
    magneter->Init();
    skinToGameplayAdapter->Init(weaponSkin, aimer);

    // Wired last, so an event raised inside one of the Init calls above reaches none of these
    // handlers.
    RelayAttackPhases();
    ConnectVisuals();
    ConnectUpgrader();
}

void WeaponGameplayController::RelayAttackPhases()
{
    attacker->EventAimStarted.Add(this, [this](Ref<EnemyFSM> enemy) { EventAimStarted.Raise(enemy); });
    attacker->EventAimEnded.Add(this, [this] { EventAimEnded.Raise(); });
    attacker->EventAttackStarted.Add(this, [this](Ref<EnemyFSM> enemy) {
        // The reload starts before the event goes out, so a listener that asks CanAttack meets a
        // reloader already started.
        reloader->StartReload();
        EventAttackStarted.Raise(enemy);
    });
    attacker->EventAttackEnded.Add(this, [this] { EventAttackEnded.Raise(); });
    attacker->EventAnimationStopped.Add(this, [this] { EventAnimationStopped.Raise(); });
}

void WeaponGameplayController::ConnectVisuals()
{
    using Adapter = IWeaponSkinToGameplayAdapter;
    // The handlers below are registered under the adapter, not the controller, and call it through
    // this raw pointer, so it must outlive their use.
    Adapter* adapter = skinToGameplayAdapter.get();

    attacker->EventAimStarted.Add(adapter, &Adapter::StartAiming);
    attacker->EventAimEnded.Add(adapter, &Adapter::StopAiming);
    attacker->EventAttackedTarget.Add(adapter, &Adapter::VisualizeShootToTar);
    attacker->EventAttackedAtDirection.Add(adapter, &Adapter::VisualizeShootToDir);
    attacker->EventAttackedFromToPosition.Add(adapter, [adapter](Ref<IHittable> target, Vec3 start, Vec3 end) {
        adapter->VisualizeShootInstant(target, start, end);
        EventHitScanLaunched.Raise(start, Normalized(end - start));
    });
    reloader->EventReloadStarted.Add(adapter, &Adapter::SetAsEmpty);
    reloader->EventReloadTimeBecameKnown.Add(adapter, &Adapter::VisualizeReload);
}

void WeaponGameplayController::ConnectUpgrader()
{
    attacker->EventProjectileInitted.Add(this, [this](Ref<PlayerProjectile> projectile) {
        // Upgrades act first, so that listeners receive the projectile after them.
        upgrader->OnProjectileLaunch(this, projectile);
        EventProjectileLaunched.Raise(projectile);
    });
    attacker->EventHittedTarget.Add(this, [this](Ref<PlayerProjectile> projectile, Ref<IHittable> target) {
        upgrader->OnHit(this, projectile, target);
    });
}

void WeaponGameplayController::OnAfterFrame()
{
    // The skin is updated before the reload, so a reload event raised here finds the adapter's
    // LateUpdate for this frame done.
    skinToGameplayAdapter->LateUpdate(Time::Delta());
    reloader->ReloadUpdate(Time::Delta());
}

Ref<EnemyFSM> WeaponGameplayController::FindPotentialTarget(Vec3 fromPosition)
{
    return targetChecker->FindPotentialTarget(fromPosition);
}

bool WeaponGameplayController::CanAttack(Ref<EnemyFSM> enemy, Vec3 myPosition) const
{
    // A weapon that is not ready is turned down before the enemy is looked at. The delay goes in
    // because the reach may grow by what the hero runs in that time.
    return reloader->IsReady() && targetChecker->CanAttack(enemy, myPosition, attacker->GetAttackDelay());
}

void WeaponGameplayController::StartAttack(Ref<EnemyFSM> enemy)
{
    // The coefficients describe the enemy found last, so `enemy` should be the result of the
    // latest FindPotentialTarget. For an enemy behind a wall, ThroughWallsTargeting gives 1 and 2
    // by default, which stretches only the time to the strike.
    attacker->StartAttack(enemy, targetChecker->GetTargetingDelayCoefficient(),
                          targetChecker->GetHitDelayCoefficient());
}

void WeaponGameplayController::StopAllAttacks()
{
    attacker->StopAllAttacks();
    // Told directly, so the skin stops aiming whether or not the attacker raises EventAimEnded.
    skinToGameplayAdapter->StopAiming();
}

bool WeaponGameplayController::IsRanged() const
{
    return attacker->IsRanged();
}

float WeaponGameplayController::GetDistance() const
{
    return targetChecker->GetDistance(attacker->GetAttackDelay());
}

bool WeaponGameplayController::IsMagnetic() const
{
    return magneter->IsWeaponMagnetic(reloader->IsReady(), attacker->GetAttackDelay());
}

Vec3 WeaponGameplayController::GetMagneticForce(Ref<EnemyFSM> enemy, Vec3 playerPosition) const
{
    // Does not look at readiness; IsMagnetic answers that apart.
    return magneter->GetWeaponMagneticForce(enemy, playerPosition);
}

void WeaponGameplayController::ApplyStatsModification(WeaponModifyType modifyType, const ModifyData& modifyData)
{
    // All three get the whole modification and take what concerns them: WeaponTargetCheckerBasic,
    // for one, reacts to ShootDistance and WeaponTargeting and ignores the rest.
    attacker->ApplyStatsModification(modifyType, modifyData);
    targetChecker->ApplyStatsModification(modifyType, modifyData);
    reloader->ApplyStatsModification(modifyType, modifyData);
}

void WeaponGameplayController::UpgradeWith(const List<Ref<WeaponModificationSO>>& upgrades)
{
    upgrader->UpgradeWith(upgrades);
}

void WeaponGameplayController::DisableIntrinsicMods()
{
    upgrader->DisableIntrinsicMods();
}

void WeaponGameplayController::CheckAuthoring(Complaints& complaints) const
{
    if (!Get<WeaponSkinX>()) {
        complaints.emplace_back("a weapon's skin must be on the same object as its controller");
        // The delay checks below hand the skin to the adapter, so they cannot go on without one.
        return;
    }
    // The reloader's blink pauses would leave a thrown item at the scale 0 of its throw.
    if (Get<ThrowableSkin>() && dynamic_cast<const WeaponReloaderTwoKatanas*>(reloader.get())) {
        complaints.emplace_back("a ThrowableSkin never grows back under a WeaponReloaderTwoKatanas");
    }
    if (upgrader && std::ranges::any_of(upgrader->IntrinsicMods(), [](const Ref<WeaponModificationSO>& modification) {
            return static_cast<bool>(modification.As<LightsaberForceSO>());
        })) {
        // It takes the wave's own damage away: it is what a player buys for a wave weapon, not what the weapon is.
        complaints.emplace_back("the force pull is bought as an upgrade, never a weapon's own modification");
    }
    // Required fields may still be unset while data is being checked, hence the test.
    if (attacker && upgrader && skinToGameplayAdapter) {
        CheckAttackDelay(attacker->GetAttackDelay(), complaints);
        CheckModifications(upgrader->IntrinsicMods(), complaints);
    }
}

void WeaponGameplayController::CheckModifications(const List<Ref<WeaponModificationSO>>& modifications,
                                                  Complaints& complaints) const
{
    // Tested again because CheckUpgrade comes here directly.
    if (!attacker || !skinToGameplayAdapter) {
        return;
    }
    for (const Ref<WeaponModificationSO>& modification : modifications) {
        const Ref<WeaponStatsModSO> stats = modification.As<WeaponStatsModSO>();
        // A new delay is judged as if it alone replaced the weapon's own. A modification that sets
        // none, or is not a WeaponStatsModSO, is passed over here.
        if (const auto attackDelay = stats ? stats->NewValueOf(WeaponModifyType::AttackDelay) : std::nullopt) {
            CheckAttackDelay(std::get<float>(*attackDelay), complaints);
        }
        if (modification) {
            CheckModification(*modification, complaints);
        }
    }
}

void WeaponGameplayController::CheckModification(const WeaponModificationSO& modification, Complaints& complaints) const
{
    const IWeaponAttackElement* element = attacker->AttackElement();
    // Without an element there is nothing to hold the modification against, so it draws no
    // complaint here.
    if (!element) {
        return;
    }
    const Ref<PlayerProjectile> projectile = element->LaunchedProjectile();
    // Reporting hits and launching a projectile are asked separately, so a weapon may pass one
    // test and fail the other.
    if (modification.ActsOnHits() && !element->ReportsHits()) {
        complaints.emplace_back(
            "a modification that acts on hits needs a ranged or wave weapon: no other reports them");
    }
    if (modification.NeedsProjectile() && !projectile) {
        complaints.emplace_back("this modification works on the projectile of each hit, and the weapon launches none");
    }
    const auto* sticky = dynamic_cast<const ExplosiveAndRecoilOnHitModSO*>(&modification);
    if (sticky && projectile && !projectile->GetInChildren<Renderer>()) {
        complaints.emplace_back("a sticky charge is seen on its projectile, which needs a renderer");
    }
    const List<ProjectileModifyType> projectileStats = modification.ProjectileStatsSet();
    const bool boomerang = static_cast<bool>(projectile.As<PlayerProjectileBoomerang>());
    if (!boomerang && projectileStats.Contains(ProjectileModifyType::BoomerangBouncesN)) {
        complaints.emplace_back("BoomerangBouncesN belongs only on weapons that throw a boomerang");
    }
}

// First tests whether the upgrades suit the weapon, then whether they set a stat that its own
// modifications set too. If an upgrade and two of those modifications all set AttackDelay, that
// makes two complaints, one for each pair. Upgrades are not compared with one another.
void WeaponGameplayController::CheckUpgrade(const List<Ref<WeaponModificationSO>>& upgrades,
                                            Complaints& complaints) const
{
    CheckModifications(upgrades, complaints);
    if (!upgrader) {
        return;
    }
    for (const Ref<WeaponModificationSO>& upgrade : upgrades) {
        for (const Ref<WeaponModificationSO>& intrinsic : upgrader->IntrinsicMods()) {
            if (!upgrade || !intrinsic) {
                continue;
            }
            for (const WeaponModifyType stat : upgrade->WeaponStatsSet()) {
                if (intrinsic->WeaponStatsSet().Contains(stat)) {
                    complaints.push_back(
                        fmt::format("the upgrade and the weapon's own modifications both set {}", NameOf(stat)));
                }
            }
            for (const ProjectileModifyType stat : upgrade->ProjectileStatsSet()) {
                if (intrinsic->ProjectileStatsSet().Contains(stat)) {
                    complaints.push_back(
                        fmt::format("the upgrade and the weapon's own modifications both set {}", NameOf(stat)));
                }
            }
        }
    }
}

void WeaponGameplayController::CheckAttackDelay(float attackDelay, Complaints& complaints) const
{
    const float stopDelay = attacker->GetAnimationStopDelay();
    // A stop delay of 0 or less turns the test off. Equal values count as wrong: 0.3 against a
    // delay of 0.3 complains, against 0.5 it passes.
    if (stopDelay > 0 && stopDelay >= attackDelay) {
        complaints.push_back(fmt::format("an attackDelay of {} is not above the animationStopDelay of {}, so the hero "
                                         "would stay frozen after the strike",
                                         attackDelay, stopDelay));
    }
    // The adapter gets the time left after aiming: a delay of 0.5 with 0.2 of aiming leaves 0.3.
    skinToGameplayAdapter->CheckWeapon(Get<WeaponSkinX>(), attackDelay - attacker->GetAimDelay(), complaints);
}

}  // namespace nightjar
