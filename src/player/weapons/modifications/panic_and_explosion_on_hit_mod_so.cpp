#include "player/weapons/modifications/panic_and_explosion_on_hit_mod_so.h"

#include "engine/scene/object.h"
#include "foundation/timers/singleton_timer.h"
#include "player/projectiles/player_projectile.h"
#include "player/weapons/weapon_gameplay_controller.h"
#include "units/body/damageable.h"
#include "units/body/enemy_ragdoll.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/enemies/enemy_fsm.h"
#include "units/enemies/heavy_johnny_fsm.h"
#include "units/modules/wandering_mod_fsm.h"

namespace nightjar {

namespace {

constexpr float kHeavyBlow = 1;

}  // namespace

NIGHTJAR_CLASS(PanicAndExplosionOnHitModSO);

void PanicAndExplosionOnHitModSO::Describe(Type<PanicAndExplosionOnHitModSO>& type)
{
    type.Extends<ExplosionOnHitModSO>();
    type.Field("panicRad", &PanicAndExplosionOnHitModSO::panicRad);
    type.Field("detonationTime", &PanicAndExplosionOnHitModSO::detonationTime);
}

void PanicAndExplosionOnHitModSO::OnUpgradeApply(Ref<WeaponGameplayController> weapon)
{
    weapon->DisableIntrinsicMods();
}

void PanicAndExplosionOnHitModSO::OnProjectileLaunch(Ref<WeaponGameplayController> /*weapon*/,
                                                     Ref<PlayerProjectile> projectile)
{
    projectile->SetDamage(0);
    projectile->ApplyModification(ProjectileModifyType::StayInWalls, 1);
}

void PanicAndExplosionOnHitModSO::OnHit(Ref<WeaponGameplayController> /*weapon*/, Ref<PlayerProjectile> projectile,
                                        Ref<IHittable> target)
{
    const Ref<Damageable> body = target.As<Damageable>();
    if (body && body->GetEnemyFSM()) {
        // The heavy guard feels the bomb land, but it never floors him by itself.
        if (body->GetEnemyFSM().As<HeavyJohnnyFSM>() && body->Health() > 1) {
            body->DoDamage(kHeavyBlow, kForward, kBack);
        }
        // A boss is not put to flight: the bomb goes off where it struck him.
        if (!body->GetEnemyFSM().As<BossBaseFSM>() && Frighten(body, projectile)) {
            return;
        }
    }
    if (projectile) {
        Explosion(WithY(projectile->GetTransform().Position(), projectileGlobalY), nullptr);
        projectile->GetObject().SetActive(false);
    }
}

/// He stops shooting and walking for good; his hearing, if he wanders, becomes his flight.
bool PanicAndExplosionOnHitModSO::Frighten(Ref<Damageable> body, Ref<PlayerProjectile> projectile) const
{
    const Ref<EnemyFSM> guard = body->GetEnemyFSM();
    for (const Ref<ModuleFSM> module : {Ref<ModuleFSM>(guard->GetShooting()), Ref<ModuleFSM>(guard->GetMovement())}) {
        if (module) {
            module->Disable();
        }
    }
    const Ref<WanderingModFSM> wandering = guard->GetHearing().As<WanderingModFSM>();
    if (!wandering) {
        return false;
    }
    guard->SetEnabled(false);
    if (const Ref<EnemyRagdoll> ragdoll = body->Get<EnemyRagdoll>()) {
        ragdoll->EnableColliders();  // for the bomb to cling to
    }
    wandering->Panic(panicRad);

    SingletonTimer::AddTimer(detonationTime, [this, guard, body, projectile] {
        if (!body) {
            return;
        }
        if (!body->Died()) {
            guard->SetEnabled(true);
        }
        // A bomb that was in a body's limb may be gone by now; the blast comes all the same.
        if (projectile) {
            projectile->GetObject().SetActive(false);
        }
        Explosion(WithY(body->GetTransform().Position(), projectileGlobalY), nullptr);
    });
    return true;
}

}  // namespace nightjar
