#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class Animator;
class CharacterSkinHost;
class Damageable;
class ParticleSystem;
class RigidBody;

/// Hands a character's bones from the animation to physics when it dies, throws it with the killing blow and lets its
/// weapon drop.
class EnemyRagdoll : public Component {
public:
    void EnableRagdoll(Vec3 impulse);
    void Freeze() { SetFreezeRagdollState(true); }
    void Unfreeze() { SetFreezeRagdollState(false); }
    /// Frozen bones follow the animation and touch nothing.
    void SetFreezeRagdollState(bool freeze);
    /// Lets rays find the bones while they still follow the animation, so that something can cling to one.
    void EnableColliders();
    static void ModifyPhysicsByAngularDrag(const List<Ref<RigidBody>>& allMyRigidbodies, float angularDragValue);

    /// A hidden body sinks through the floor soon after death, and no guard ever finds it.
    bool HideBody() const { return hideBody; }
    void SetHideBody(bool hide) { hideBody = hide; }
    Ref<ParticleSystem> HideBodyEffect() const { return hideBodyEffect; }
    void SetHideBodyEffect(Ref<ParticleSystem> effect) { hideBodyEffect = effect; }

    static void Describe(Type<EnemyRagdoll>& type);

private:
    void OnStart() override;
    void GatherBones();
    Ref<RigidBody> WeaponBody() const;
    void SetBoneCollidersEnabled(bool enabled);
    /// Runs `step` later, unless the character has been destroyed by then.
    void After(float seconds, std::function<void()> step);
    void DropWeapon();
    void SinkThroughFloor();
    void CheckAuthoring(Complaints& complaints) const;

    bool noBody = false;  // it vanishes instead of lying there
    float angularDragValue = 10;
    Ref<RigidBody> myRB;
    Ref<Collider> myCollider;
    Ref<Damageable> damageable;
    Ref<CharacterSkinHost> skinHost;
    Ref<Animator> animator;

    Ref<Collider> weaponCollider;
    List<Ref<RigidBody>> allMyBonesRB;
    List<Ref<Collider>> allMyBonesC;
    bool hideBody = false;
    Ref<ParticleSystem> hideBodyEffect;
};

}  // namespace nightjar
