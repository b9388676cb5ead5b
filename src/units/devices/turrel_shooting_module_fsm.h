#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"
#include "units/enemies/ifsm_state.h"

namespace nightjar {

class ParticleSystem;
class SpriteRenderer;
class TargetingModFSM;

/// A turret's gun: fires its two barrels in turn at the target, each shot hitting at once. A barrel kicks back as it
/// fires, flashes its trace and slides home; a shot that passes a window breaks it.
class TurrelShootingModuleFSM : public Component, public IFSMState {
public:
    void UpdateState() override;
    /// Turns the gun to face the hero.
    void TurnOn();
    bool Active() const { return active; }
    /// Once it is set, it stays set.
    void SetActive(bool value) { active = active || value; }

    static void Describe(Type<TurrelShootingModuleFSM>& type);

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { StopRoutines(); }
    void Shoot();
    void Recoil(Transform& barrel, SpriteRenderer& trace) const;
    void BreakGlass(Vec3 way) const;
    void StopTraces() const;

    float killImpulse = 5;
    float damage = 1;
    float timeBetweenShots = 0.35f;  // seconds
    float animationPullTime = 0.2f;  // seconds
    float animationPushTime = 0.4f;  // seconds
    Ref<ParticleSystem> shootEffectLeft;
    Ref<ParticleSystem> shootEffectRight;
    LayerMask glassMask;
    Ref<SpriteRenderer> trace1;  // of the left barrel
    Ref<SpriteRenderer> trace2;  // of the right one
    Ref<Transform> leftDulo;
    Ref<Transform> rightDulo;
    Ref<TargetingModFSM> targeting;

    float shootTimer = 0;  // seconds since the last shot
    bool leftShoot = false;
    bool active = false;
};

}  // namespace nightjar
