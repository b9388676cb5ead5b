/*
 * Moves the camera by tweening three things together: the camera controller's position, and the
 * scale and pitch of its arm. Init must come first, as it stores the controller and arm that both
 * flights use. Each step ends by raising an event from a sequence or timer, and the listener calls
 * the next step.
 */
#include "levels/intros/level_intro.h"

#include "engine/content/type.h"
#include "engine/scene/object.h"
#include "engine/tween/sequence.h"
#include "foundation/timers/singleton_timer.h"
#include "levels/camera/camera_controller2.h"
#include "player/character/character.h"
#include "player/character/game_connector.h"
#include "ui/boss/ui_boss_fight_label.h"

namespace nightjar {
namespace {

constexpr float kArrivalShare = 0.85f;  // of the flight's time

}  // namespace

NIGHTJAR_CLASS(LevelIntro);

void LevelIntro::Describe(Type<LevelIntro>& type)
{
    type.Field("targetScale", &LevelIntro::targetScale);
    type.Field("targetArmAngle", &LevelIntro::targetArmAngle);
    type.Field("baseCameraDistance", &LevelIntro::baseCameraDistance);
    type.Field("titleAppearTime", &LevelIntro::titleAppearTime);
}

void LevelIntro::Init(Ref<CameraController2> camera)
{
    cameraController = camera;
    armTransform = camera->armTransform;
    // Read before any flight has tilted the arm, so that MoveBackToHero can return to this pitch.
    baseCameraAngle = armTransform->LocalEuler().x;
}

void LevelIntro::PrepareToMove(float delay)
{
    Sequence::Create(this).AppendPause(delay).AppendCallback([this] { EventCameraStartMove.Raise(); });
}

void LevelIntro::MoveToTarget(Vec3 target, float time)
{
    Fly(target, {1, 1, targetScale}, targetArmAngle, time);
    // The timer runs beside the flight and does not shorten it: for a flight of 1.3 seconds the
    // event comes after 1.105, while the tweens run on to the end.
    SingletonTimer::AddTimer(time * kArrivalShare, [this] { EventCameraOnTarget.Raise(); });
}

void LevelIntro::ShowTitle(Ref<UIBossFightLabel> label, float delay)
{
    // With the default 0.8 seconds and a delay of 0.75, the event comes 1.55 seconds after the
    // title appears.
    Sequence::Create(this)
        .AppendCallback([label] { label->Appear({}); })
        .AppendPause(titleAppearTime)
        .AppendCallback([label] { label->Fade(); })
        .AppendPause(delay)
        .AppendCallback([this] { EventTitleIsShowed.Raise(); });
}

void LevelIntro::MoveBackToHero(float time)
{
    // Taken once as the flight starts; a hero who moves during it is not followed.
    const Vec3 hero = GameConnector::Player()->GetTransform().Position();
    Fly(hero, Vec3(baseCameraDistance), baseCameraAngle, time).OnComplete([this] {
        // The distance is handed to the controller before the event, whose listener may switch the
        // controller back on.
        cameraController->ChangeCamDistance(baseCameraDistance);
        EventCameraAtHero.Raise();
    });
}

Sequence LevelIntro::Fly(Vec3 to, Vec3 armScale, float armPitch, float time)
{
    // Join runs the scale and the rotation alongside the move, so all three share one duration and
    // easing. The sequence is returned so that a caller can attach a completion.
    return Sequence::Create(this)
        .Append(cameraController->GetTransform().TweenPosition(to, time).SetEase(Ease::InOutExpo))
        .Join(armTransform->TweenScale(armScale, time).SetEase(Ease::InOutExpo))
        .Join(armTransform->TweenLocalRotation(FromEuler({armPitch, 0, 0}), time).SetEase(Ease::InOutExpo));
}

}  // namespace nightjar
