#pragma once

#include "engine/scene/component.h"
#include "foundation/timers/singleton_timer.h"
#include "foundation/variables/references.h"
#include "levels/set_pieces/ienter_end_node.h"
#include "meta/pickups/money_drop.h"
#include "services/audio/audio_manager.h"
#include "units/model/iunit.h"

namespace nightjar {

class AimSolver;
class Animator;
class BasicSkinSO;
class CageBreaker;
class Character;
class Collider;
class Damageable;
class HostagesElevatorPositions;
class LevelEndNode;
class NavAgent;
class ParticleSystem;
class QueuePositionsCalculator;
class RigidBody;
class CharacterSkinHost;

/// A captive of the hostage levels.
///
/// Locked, it cowers in its cage until the hero comes within `freeRadius`; the cage bursts, and `freeDelay` later it is
/// Free. Free, it runs behind the hero in its place of the queue, which guards may shoot it in. Arrived, it was freed
/// on an earlier floor and waits in the start elevator until its place in the queue exists. When the hero enters the
/// exit, every living follower is walked in after him; a helicopter takes them away, and they leave their coins.
class HostageAI : public Component, public IUnit, public IEnterEndNode {
public:
    enum class HostageState { Locked, Free, Arrived };
    enum class Sex { Male, Female, Unassigned };

    /// The hero has freed it.
    Event<Ref<IUnit>> EventTake;

    Vec3 Position() const override;
    Vec3 Velocity() const override { return {}; }
    UnitRole Role() const override { return role; }
    Ref<Transform> HitBone() const override;
    float VisionReducement() const override { return kVisionReducement; }
    void GetHit(HitType hitType, Ref<Component> source, float damage, Vec3 killImpulse) override;

    bool Died() const;
    bool Freed() const { return state == HostageState::Free || state == HostageState::Arrived; }
    HostageState State() const { return state; }
    Ref<Damageable> GetDamageable() const { return damageable; }

    Sex GetSex() const { return mySex; }
    void SetSex(Sex newSex);
    void SetRandomSex();

    /// Its place in the queue that follows the hero.
    int GetIndex() const { return myQueueIndex; }
    void SetIndex(int index) { myQueueIndex = index; }

    void SetAnimationRunSpeed(float speed) override;
    void SetAnimationRunSpeedWithoutStop(float speed);
    void Look(bool enable);

    static constexpr float kVisionReducement = 0.85f;
    static constexpr std::string_view ANIM_RELEASE = "Release";
    static constexpr std::string_view ANIM_RUN_B = "Running";

    static void Describe(Type<HostageAI>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void SetState(HostageState newState);
    void UpdateLook();
    void FreeUp();
    Routine Follow();
    void FollowStep();
    void GoInsideElevator();
    void BoardHelicopter();
    void Death(bool withEvent);
    void PlayDetached(Ref<ParticleSystem>& effect);
    void CheckAuthoring(Complaints& complaints) const;

    float lookRadius = 4;
    float lookTransitionTime = 0.4f;  // seconds
    float freeRadius = 1.5f;
    float freeDelay = 0.8f;  // seconds, from the release to following
    float runDistance = 0.1f;
    float distanceToIgnoreObstacles = 4;
    float speed = 5;                    // share of the way a second, while gliding from afar
    float elevatorEnterDelay = 0.4f;    // seconds, for each place ahead of its own
    float helicopterEnterDelay = 0.4f;  // the same
    float disappearOnEndDelay = 0.5f;
    AudioPlace onUnlock = AudioPlace::None;
    AudioPlace onExit = AudioPlace::None;
    HostageState initialState = HostageState::Locked;
    FloatReference playerSpeedK;
    Ref<ParticleSystem> releaseEffect;
    Ref<ParticleSystem> endEffect;

    Ref<NavAgent> agent;
    Ref<Animator> animator;
    Ref<Damageable> damageable;
    Ref<RigidBody> rigidBody;
    Ref<Collider> myCollider;
    Ref<CharacterSkinHost> skinHost;
    Ref<CageBreaker> cageBreaker;
    MoneyDrop moneyDrop;
    Ref<BasicSkinSO> maleSkin;
    Ref<BasicSkinSO> femaleSkin;

    Sex mySex = Sex::Unassigned;
    HostageState state = HostageState::Locked;
    bool looking = false;
    float lookTimer = 0;
    bool gone = false;
    UnitRole role = UnitRole::None;
    Ref<Character> player;
    Ref<QueuePositionsCalculator> queueCalculator;
    Ref<HostagesElevatorPositions> elevatorPositions;
    Ref<LevelEndNode> levelEndNode;
    TimerHandle freeTimer;
    int myQueueIndex = 0;
    bool pullMotionActivated = false;
    Vec3 targetPosition;
    bool isFar = false;
};

}  // namespace nightjar
