#pragma once

#include "engine/math/curve.h"
#include "engine/scene/object.h"
#include "foundation/variables/references.h"

namespace nightjar {

class Animator;
class CharacterSkinHost;
class RigidBody;

/// Moves the hero: at each physics step it turns the stick into his body's velocity, his facing and the pace of his
/// legs. It starts switched off, until the player first touches the stick. To most of the game it stands for the hero.
class Character : public Component {
public:
    /// What the stick asks for, along the ground, whatever is in the way.
    Vec3 Velocity() const { return velocity; }
    float BaseForwardSpeed() const { return baseForwardSpeed; }
    void SetBaseForwardSpeed(float speed) { baseForwardSpeed = speed; }
    /// A shove on top of the steering, which dies away by itself.
    Vec3 PushVelocity() const { return pushVelocity; }
    void SetPushVelocity(Vec3 push) { pushVelocity = push; }
    float ForwardSpeedMultiplier() const { return forwardSpeedMultiplier; }
    void SetForwardSpeedMultiplier(float multiplier) { forwardSpeedMultiplier = multiplier; }
    /// Metres a second at full stick, as he is now.
    float GetRunSpeed() const;

    void Stop();
    void Crawl(bool activate);
    void SetAnimRun();
    void SetAnimationRunSpeed(float speed);
    /// Takes effect half a second later.
    void SwitchTwoHanded(bool twoHanded);
    /// His clips call this at each footfall.
    void StepsSound();

    static void Describe(Type<Character>& type);

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnGameplayFinished();

    void TriggerGait();
    void SetYaw(float degrees);

    float baseForwardSpeed = 0;  // metres a second
    float crawlingSlownessK = 1;
    Curve legsCurve;  // from the speed factor to the pace of the legs
    Ref<Animator> animator;
    Vector2Reference inputMovement;
    FloatReference speedK;
    Ref<CharacterSkinHost> skinHost;
    bool crawling = false;
    float gravity = -15;  // metres a second squared, on top of the world's
    float forwardSpeedMultiplier = 1;
    float runAnimSpeed = 1;

    Ref<RigidBody> playerRigidbody;
    Vec3 velocity;
    Vec3 pushVelocity;
    float angRot = 0;
};

}  // namespace nightjar
