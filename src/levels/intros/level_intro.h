#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace nightjar {

class CameraController2;
class Sequence;
class UIBossFightLabel;

/// The camera's part in a level's opening: a wait, a flight out, a title and a flight back. Each step reports its end,
/// and leaves it to the listener to start the next.
class LevelIntro : public Component {
public:
    Event<> EventCameraStartMove;
    /// A little before the flight's end, where the camera hardly moves any more.
    Event<> EventCameraOnTarget;
    Event<> EventTitleIsShowed;
    Event<> EventCameraAtHero;

    void Init(Ref<CameraController2> camera);
    void PrepareToMove(float delay);
    void MoveToTarget(Vec3 target, float time);
    /// `delay` follows the start of the title's fade.
    void ShowTitle(Ref<UIBossFightLabel> label, float delay);
    void MoveBackToHero(float time);

    static void Describe(Type<LevelIntro>& type);

private:
    Sequence Fly(Vec3 to, Vec3 armScale, float armPitch, float time);

    float targetScale = 0.5f;   // the arm's length over the target
    float targetArmAngle = 40;  // degrees
    float baseCameraDistance = 1.5f;
    float titleAppearTime = 0.8f;  // seconds

    Ref<CameraController2> cameraController;
    Ref<Transform> armTransform;
    float baseCameraAngle = 0;
};

}  // namespace nightjar
