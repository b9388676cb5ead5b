/*
 * Switches a character from animated bones to simulated ones when it dies. OnStart collects the
 * bones, sets their drag, freezes them and subscribes to the death event; EnableRagdoll then frees
 * them, stops the animator and passes on the impulse. The weapon's body is kept out of the bone
 * lists and follows by timers. Those delayed steps go through After, which drops them if the
 * character is gone by then.
 */
#include "units/body/enemy_ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/tween/tweens.h"
#include "foundation/timers/singleton_timer.h"
#include "units/body/damageable.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar {

namespace {

// Seconds after death.
constexpr float kVanishDelay = 0.1f;
// The weapon is let go at 0.2 and gets its collider at 0.3, so it has a tenth of a second to leave
// the hand before it can strike anything. A hidden body loses both kinds of collider later, at
// 0.6.
constexpr float kWeaponDropDelay = 0.2f;
constexpr float kWeaponSolidDelay = 0.3f;
constexpr float kHideDelay = 0.6f;

constexpr float kWeaponFling = 2;  // times the speed of the body
constexpr float kHideEffectHeight = 0.1f;
constexpr float kHideEffectLifetime = 2;

}  // namespace

NIGHTJAR_CLASS(EnemyRagdoll);

void EnemyRagdoll::Describe(Type<EnemyRagdoll>& type)
{
    type.Field("noBody", &EnemyRagdoll::noBody);
    type.Field("angularDragValue", &EnemyRagdoll::angularDragValue);
    type.Field("myRB", &EnemyRagdoll::myRB).Required();
    type.Field("myCollider", &EnemyRagdoll::myCollider).Required();
    type.Field("damageable", &EnemyRagdoll::damageable).Required();
    type.Field("skinHost", &EnemyRagdoll::skinHost).Required();
    type.Field("animator", &EnemyRagdoll::animator).Required();
    type.Rule(&EnemyRagdoll::CheckAuthoring);
}

void EnemyRagdoll::CheckAuthoring(Complaints& complaints) const
{
    if (!skinHost || !skinHost->RootBone()) {
        complaints.push_back("a ragdoll needs a skin host with a root bone");
        return;
    }
    for (const Ref<RigidBody>& body : skinHost->RootBone()->GetAllInChildren<RigidBody>()) {
        // GatherBones takes a single collider from each bone, so a second one would be missed
        // whenever the bones are frozen or freed.
        if (body->GetAll<Collider>().Count() != 1) {
            complaints.push_back(fmt::format("'{}' needs exactly one collider", body->GetObject().Name()));
        }
    }
}

void EnemyRagdoll::OnStart()
{
    // The bones come first, because the drag and the freeze both walk the lists filled here.
    GatherBones();
    ModifyPhysicsByAngularDrag(allMyBonesRB, angularDragValue);
    Freeze();
    if (const Ref<RigidBody> weapon = WeaponBody()) {
        weaponCollider = weapon->Get<Collider>();
    }
    damageable->EventDeath.Add(this, [this](float /*damage*/, Vec3 impulse) { EnableRagdoll(impulse); });
}

void EnemyRagdoll::GatherBones()
{
    allMyBonesRB = skinHost->RootBone()->GetAllInChildren<RigidBody>();
    // The weapon hangs among the bones, but leaves the hand in its own time.
    allMyBonesRB.Remove(WeaponBody());
    for (const Ref<RigidBody>& bone : allMyBonesRB) {
        allMyBonesC.push_back(bone->Get<Collider>());
    }
}

Ref<RigidBody> EnemyRagdoll::WeaponBody() const
{
    // A skin host of another kind gives null, which OnStart and EnableRagdoll take to mean that
    // there is no weapon.
    const Ref<EnemySkinHost> host = skinHost.As<EnemySkinHost>();
    return host ? host->WeaponRB() : nullptr;
}

void EnemyRagdoll::ModifyPhysicsByAngularDrag(const List<Ref<RigidBody>>& allMyRigidbodies, float angularDragValue)
{
    for (const Ref<RigidBody>& body : allMyRigidbodies) {
        body->SetAngularDrag(angularDragValue);
    }
}

void EnemyRagdoll::SetFreezeRagdollState(bool freeze)
{
    for (const Ref<RigidBody>& bone : allMyBonesRB) {
        if (bone) {
            bone->SetKinematic(freeze);
            bone->SetCollides(!freeze);
        }
    }
    SetBoneCollidersEnabled(!freeze);
}

void EnemyRagdoll::EnableColliders()
{
    // The kinematic state is left alone here, unlike in Unfreeze, so the bones do not start to
    // fall.
    SetBoneCollidersEnabled(true);
    for (const Ref<RigidBody>& bone : allMyBonesRB) {
        if (bone) {
            bone->SetCollides(true);
        }
    }
}

void EnemyRagdoll::SetBoneCollidersEnabled(bool enabled)
{
    for (const Ref<Collider>& collider : allMyBonesC) {
        if (collider) {
            collider->SetEnabled(enabled);
        }
    }
}

void EnemyRagdoll::EnableRagdoll(Vec3 impulse)
{
    if (noBody) {
        After(kVanishDelay, [this] { GetTransform().SetLocalScale(0.0f); });
    }
    if (hideBody) {
        After(kHideDelay, [this] { SinkThroughFloor(); });
    }

    // The bones are freed before the root bone gets its velocity, and the animator is stopped so
    // that it no longer poses them. The character's own collider and body step aside for the
    // bones.
    Unfreeze();
    animator->SetEnabled(false);
    myCollider->SetEnabled(false);
    myRB->SetKinematic(true);
    // The impulse is used directly as a velocity, so the mass of the bone does not change the
    // speed.
    skinHost->RootBone()->SetVelocity(impulse);
    // A tween still moving the character would drag the corpse along.
    Tweens::Kill(&GetTransform());

    if (WeaponBody()) {
        After(kWeaponDropDelay, [this] { DropWeapon(); });
        After(kWeaponSolidDelay, [this] { weaponCollider->SetEnabled(true); });
    }
}

void EnemyRagdoll::After(float seconds, std::function<void()> step)
{
    SingletonTimer::AddTimer(seconds, [this, step = std::move(step)] {
        if (IsAlive()) {
            step();
        }
    });
}

void EnemyRagdoll::DropWeapon()
{
    const Ref<RigidBody> weapon = WeaponBody();
    weapon->GetTransform().SetParent(nullptr);
    weapon->SetKinematic(false);
    // The speed is read when the weapon drops, not at death: a root bone moving at 3 by then adds
    // 6 to the weapon.
    weapon->AddVelocity(skinHost->RootBone()->Velocity() * kWeaponFling);
}

void EnemyRagdoll::SinkThroughFloor()
{
    // The bones are still simulated, so without colliders nothing holds them up and they fall
    // through the floor.
    SetBoneCollidersEnabled(false);
    if (weaponCollider) {
        weaponCollider->SetEnabled(false);
    }
    if (!hideBodyEffect) {
        return;
    }
    const Transform& root = skinHost->RootBone()->GetTransform();
    // The root bone's up axis, flattened, gives the heading along which the body lies. The height
    // of the effect is fixed: a root at (4, 0.7, 2) puts it at (4, 0.1, 2).
    const Quat alongBody = LookRotation(WithY(root.Up(), 0)) * FromEuler(90, 0, 0);
    const Ref<ParticleSystem> effect =
        Instantiate(hideBodyEffect, {.position = WithY(root.Position(), kHideEffectHeight), .rotation = alongBody});
    effect->Play();
    Destroy(effect->GetObject(), kHideEffectLifetime);
}

}  // namespace nightjar
