/*
 * Turns the steering's direction and speed factor into the body's velocity at each physics step,
 * and takes the pace of the legs and the facing from the same two values. Crawling, the forward
 * multiplier and the run animation's speed are set from outside and scale the result, while a push
 * is added on top and fades. The component switches itself off in OnStart, and steering begins
 * once it is enabled from outside. The end of gameplay makes the body kinematic and switches the
 * steering off again.
 */
#include "player/character/character.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/flow/level_end_functions.h"
#include "services/audio/audio_manager.h"
#include "units/skins/character_skin_host.h"

namespace nightjar {

namespace {

constexpr std::string_view ANIMATOR_RUN = "Run";
constexpr std::string_view ANIMATOR_SPEED_F = "Speed";
constexpr std::string_view ANIMATOR_CRAWL = "Crawl";
constexpr std::string_view ANIMATOR_TWOHANDED_BOOL = "Two Handed";

constexpr float pushMaxDistanceDeltaK = 35;  // metres a second squared
constexpr float kGripDelay = 0.5f;           // seconds

// At these or less he keeps his facing.
constexpr float kStandingSpeedK = 0.01f;
constexpr float kFrozenMultiplier = 0.0001f;

}  // namespace

NIGHTJAR_CLASS(Character);

void Character::Describe(Type<Character>& type)
{
    type.Field("baseForwardSpeed", &Character::baseForwardSpeed).Required();
    type.Field("crawlingSlownessK", &Character::crawlingSlownessK);
    type.Field("legsCurve", &Character::legsCurve).Required();
    type.Field("animator", &Character::animator).Required();
    type.Field("inputMovement", &Character::inputMovement);
    type.Field("speedK", &Character::speedK);
    type.Field("skinHost", &Character::skinHost).Required();
    type.Field("crawling", &Character::crawling);
    type.Field("gravity", &Character::gravity);
    type.Field("forwardSpeedMultiplier", &Character::forwardSpeedMultiplier);
    type.Field("runAnimSpeed", &Character::runAnimSpeed);
    type.Field("velocity", &Character::velocity);
    type.Method("StepsSound", &Character::StepsSound);
    type.Rule([](const Character& hero, Complaints& complaints) {
        if (!hero.Get<RigidBody>()) {
            complaints.push_back("the hero needs a RigidBody");
        }
        if (hero.inputMovement.UseConstant() || hero.speedK.UseConstant()) {
            complaints.push_back("'inputMovement' and 'speedK' must be the variables that the steering writes");
        }
    });
}

float Character::GetRunSpeed() const
{
    // A base speed of 6, crawling at 0.5 and a multiplier of 0.8 give 6 * 0.5 * 0.8 = 2.4; upright
    // it would be 4.8.
    return baseForwardSpeed * (crawling ? crawlingSlownessK : 1) * forwardSpeedMultiplier;
}

void Character::Stop()
{
    // The steering writes this same variable, so the zero lasts only until its next write.
    speedK.SetValue(0);
    animator->SetFloat(ANIMATOR_SPEED_F, 0);
    playerRigidbody->SetVelocity({});
}

void Character::Crawl(bool activate)
{
    // AttackerModule calls this frame after frame, so the gait is triggered only on a change and
    // not set off anew each time.
    if (std::exchange(crawling, activate) != activate) {
        TriggerGait();
    }
}

void Character::SetAnimRun()
{
    animator->SetTrigger(ANIMATOR_RUN);
}

void Character::SetAnimationRunSpeed(float speed)
{
    runAnimSpeed = speed;
    animator->SetFloat(ANIMATOR_SPEED_F, speed);
}

void Character::SwitchTwoHanded(bool twoHanded)
{
    SingletonTimer::AddTimer(kGripDelay, [this, twoHanded] {
        animator->SetBool(ANIMATOR_TWOHANDED_BOOL, twoHanded);
        // The gait is chosen when the timer fires, so a crawl that began during the delay is
        // respected.
        TriggerGait();
    });
}

void Character::StepsSound()
{
    AudioManager::PlayAtPosition(crawling ? AudioPlace::Steps : AudioPlace::Run, GetTransform().Position());
}

void Character::OnStart()
{
    speedK.SetValue(0);
    playerRigidbody = Get<RigidBody>();
    // AttackerModule checks whether this component is enabled, so he does not start attacks before
    // he can move either.
    SetEnabled(false);
    SetYaw(0);
    LevelEndFunctions::Instance()->EventGameplayFinished.Add(this, &Character::OnGameplayFinished);
}

void Character::OnPhysicsStep()
{
    const float factor = speedK;
    // Above `runAnimSpeed` the curve is passed over and the legs go at full pace. A `runAnimSpeed`
    // of 0, as when he is frozen, stills them whatever the factor.
    animator->SetFloat(ANIMATOR_SPEED_F, (factor > runAnimSpeed ? 1 : legsCurve.Evaluate(factor)) * runAnimSpeed);

    const Vec2 stick = inputMovement;
    velocity = Vec3(stick.x, 0, stick.y) * (GetRunSpeed() * factor);
    // The steering knows only the ground plane, so the vertical speed is carried over from the
    // body; without that each step would cancel his fall. At -15 and a step of 0.02 s this adds
    // -0.3.
    const float rise = playerRigidbody->Velocity().y + gravity * Time::Delta();
    playerRigidbody->SetVelocity(WithY(velocity, rise) + pushVelocity);
    skinHost->RootBone()->SetVelocity(playerRigidbody->Velocity());
    // The push fades evenly: one of 7 loses 35 * 0.02 = 0.7 in a step of 0.02 s and is gone after
    // ten.
    pushVelocity = MoveTowards(pushVelocity, Vec3(), pushMaxDistanceDeltaK * Time::Delta());

    // Without the first test a centred stick would snap him to 90 degrees, since atan2(0, 0) is 0.
    if (factor > kStandingSpeedK && forwardSpeedMultiplier > kFrozenMultiplier) {
        // The angle from atan2 runs anticlockwise from +x, hence the subtraction: stick (0, 1)
        // gives 90 - 90 = 0, (1, 0) gives 90 and (-1, 0) gives -90.
        angRot = 90 - std::atan2(stick.y, stick.x) * kRadToDeg;  // clockwise from +z
        SetYaw(angRot);
    }
}

void Character::OnGameplayFinished()
{
    playerRigidbody->SetKinematic(true);
    SetEnabled(false);
    Stop();
}

void Character::TriggerGait()
{
    animator->SetTrigger(crawling ? ANIMATOR_CRAWL : ANIMATOR_RUN);
}

void Character::SetYaw(float degrees)
{
    GetTransform().SetEuler(WithY(GetTransform().Euler(), degrees));
}

}  // namespace nightjar
