/*
 * Chains LevelIntro's steps into a whole opening, each event starting the next step until Finish
 * raises EventIntroEnd. A derived class gives the target through InitTarget and the title through
 * InitLabel, which is asked for only if there is a target. The camera controller is switched off
 * from BeginFlight until Finish, so every path that starts a flight has to reach Finish.
 */
#include "levels/intros/level_with_intro.h"

#include "engine/content/type.h"
#include "foundation/timers/frame_delay.h"
#include "levels/camera/camera_controller2.h"
#include "levels/intros/level_intro.h"
#include "ui/shell/ui_connector.h"

namespace nightjar {
namespace {

// Seconds.
constexpr float kWaitAtHero = 2;
constexpr float kFlightOut = 1.3f;
constexpr float kFlightBack = 1;

}  // namespace

void LevelWithIntro::Describe(Type<LevelWithIntro>& type)
{
    type.Field("cameraAnimation", &LevelWithIntro::cameraAnimation).Required();
    type.Field("label", &LevelWithIntro::label);
    type.Field("titleTime", &LevelWithIntro::titleTime);
}

void LevelWithIntro::InitAndStart()
{
    const std::optional<Vec3> target = InitTarget();
    if (!target) {
        // Put off by a frame, since the caller may subscribe only after InitAndStart returns and
        // would otherwise miss the end.
        SceneObjectExtensions::InvokeWithFrameDelay(*this, [this] { EventIntroEnd.Raise(); });
        return;
    }
    targetPosition = *target;
    cameraController = CameraController2::Instance();

    // A level's intro cannot point into the core scene, where the title lives.
    if (!label) {
        label = UIConnector::GetBossFightLabel();
    }
    const auto [labelType, labelText] = InitLabel();
    label->Init(labelType, labelText);

    cameraAnimation->Init(cameraController);
    cameraAnimation->EventCameraStartMove.Add(this, &LevelWithIntro::BeginFlight);
    cameraAnimation->EventCameraOnTarget.Add(this, &LevelWithIntro::ShowTitle);
    cameraAnimation->EventTitleIsShowed.Add(this, &LevelWithIntro::FlyBack);
    cameraAnimation->EventCameraAtHero.Add(this, &LevelWithIntro::Finish);
    // With the default title times the flight starts at 2 seconds, the title appears at 3.105, the
    // way back starts at 4.655 and the intro ends at 5.655.
    cameraAnimation->PrepareToMove(kWaitAtHero);
}

void LevelWithIntro::BeginFlight()
{
    // Off during the flight, so that only the tweens steer the camera.
    cameraController->SetEnabled(false);
    cameraAnimation->MoveToTarget(targetPosition, kFlightOut);
}

void LevelWithIntro::ShowTitle()
{
    cameraAnimation->ShowTitle(UIConnector::GetBossFightLabel(), titleTime);
}

void LevelWithIntro::FlyBack()
{
    cameraAnimation->MoveBackToHero(kFlightBack);
}

void LevelWithIntro::Finish()
{
    cameraController->SetEnabled(true);
    EventIntroEnd.Raise();
}

}  // namespace nightjar
