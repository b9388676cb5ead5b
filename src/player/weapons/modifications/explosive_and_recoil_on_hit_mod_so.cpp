/*
 * Turns a hit on a guard into a delayed blast. OnHit sorts out unsuitable targets, stops the
 * projectile and starts Countdown on it. Countdown waits, pushes the guard's root bone and then
 * calls the inherited Explosion at the projectile's place.
 */
#include "player/weapons/modifications/explosive_and_recoil_on_hit_mod_so.h"

#include "engine/physics/rigid_body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "player/projectiles/player_projectile.h"
#include "units/body/damageable.h"
#include "units/bosses/boss_base_fsm.h"
#include "units/skins/enemy_skin_host.h"

#include <fmt/format.h>

namespace nightjar {

namespace {

constexpr float kLongestDetonation = 5;  // seconds: a projectile that clings is removed then

}  // namespace

NIGHTJAR_CLASS(ExplosiveAndRecoilOnHitModSO);

void ExplosiveAndRecoilOnHitModSO::Describe(Type<ExplosiveAndRecoilOnHitModSO>& type)
{
    type.Extends<ExplosionOnHitModSO>();
    type.Field("detonationTime", &ExplosiveAndRecoilOnHitModSO::detonationTime);
    type.Field("explosionHeightCoefficient", &ExplosiveAndRecoilOnHitModSO::explosionHeightCoefficient);
    type.Field("explosionBodyImpulse", &ExplosiveAndRecoilOnHitModSO::explosionBodyImpulse);
    // The limit itself is refused too: 4.9 s passes, 5 s does not.
    type.Rule([](const ExplosiveAndRecoilOnHitModSO& charge, Complaints& complaints) {
        if (charge.detonationTime >= kLongestDetonation) {
            complaints.push_back(fmt::format("a detonationTime of {} s is too late: the projectile that carries the "
                                             "charge is gone after {} s",
                                             charge.detonationTime, kLongestDetonation));
        }
    });
}

void ExplosiveAndRecoilOnHitModSO::OnHit(Ref<WeaponGameplayController> /*weapon*/, Ref<PlayerProjectile> projectile,
                                         Ref<IHittable> target)
{
    // For a target that is unsuitable the method returns before it touches the projectile.
    const Ref<Damageable> body = target.As<Damageable>();
    // A boss does not let the charge cling to him.
    if (!body || !body->GetEnemyFSM() || body->GetEnemyFSM().As<BossBaseFSM>() || !projectile) {
        return;
    }
    // This disables the component and leaves its object active, which the countdown needs in order
    // to run.
    projectile->SetEnabled(false);
    if (const Ref<RigidBody> rigidBody = projectile->Get<RigidBody>()) {
        Destroy(rigidBody);
    }
    projectile->StartRoutine(Countdown(projectile, body));
}

Routine ExplosiveAndRecoilOnHitModSO::Countdown(Ref<PlayerProjectile> projectile, Ref<Damageable> body) const
{
    const float step = Time::Delta();
    // Counts frames in steps of the first one: with a step of 0.25 s and a detonationTime of 2 s
    // it waits 8 frames, however long they turn out to be. A detonationTime shorter than one step
    // means no wait at all.
    for (float elapsed = step; elapsed <= detonationTime; elapsed += step) {
        co_await NextFrame();
    }

    const Transform& charge = projectile->GetTransform();
    const Vec3 forward = charge.Forward();
    // The guard may be gone after the wait; the push is then left out and the blast still follows.
    if (const Ref<EnemySkinHost> skin = body ? body->GetSkinHost() : nullptr; skin && skin->RootBone()) {
        // The flight's own slope is replaced by the coefficient: forward (0, 0, 1), a coefficient
        // of 0.5 and an impulse of 10 give (0, 5, 10).
        skin->RootBone()->AddForce(Vec3(forward.x, explosionHeightCoefficient, forward.z) * explosionBodyImpulse);
    }
    // Explosion gets null as the one to spare, so the guard who carries the charge can be harmed
    // as well.
    const Vec3 centre = WithY(charge.Position(), projectileGlobalY);
    // Last, since switching its object off ends this routine.
    Explosion(centre, nullptr);
    projectile->GetObject().SetActive(false);
}

}  // namespace nightjar
