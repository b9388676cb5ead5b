#pragma once

#include "foundation/singletons/singleton_mono.h"
#include "foundation/variables/references.h"

namespace nightjar {

class Camera;
class Character;

/// The level's camera rig. Its root follows the hero; the arm under it sets the angle of the view and, by its scale,
/// the distance, where 1 is the view as authored. Instead of following it can orbit, or park for the proposal screen.
///
/// An easing speed is the share of the remaining way that is covered each frame.
class CameraController2 : public SingletonMono<CameraController2> {
public:
    Ref<Transform> armTransform;
    Ref<Transform> pivotTransform;
    Ref<Transform> target;
    Ref<Camera> cameraObj;
    float ang0 = 0;  // the pitch that the arm eases to
    float angX = 0;  // the arm's yaw
    float shiftDistanceMultiplier = 1;
    float maxShiftMultiplier = 1;
    float camSpeed = 1;  // towards the parked view
    bool proposalPlacement = false;

    /// Seconds by which it trails its target.
    float SmoothSpeed() const { return smoothSpeed; }
    void SetSmoothSpeed(float seconds) { smoothSpeed = seconds; }

    /// Leaves the parked view.
    void StartGame();
    void SetProposalGameplay(float parkingSpeed, float startCamDist);

    void ChangeCamDistance(float sc, float speed);
    /// Jumps there.
    void ChangeCamDistance(float sc);
    void ResetCamDistance(float speed) { ChangeCamDistance(1, speed); }
    void InitialZoomOut(bool instant);
    /// From now on it follows only sideways.
    void StrictToAxisX() { axisStricted = true; }

    static void Describe(Type<CameraController2>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnAfterFrame() override;

    void Orbit() const;
    void Park(Vec3 shift, float pitch, float distance);
    void Follow();
    void FollowTarget();

    FloatReference speedK;
    float smoothSpeed = 0.2f;
    float movementShiftSpeed = 0;
    float startDistanceK = 1;
    float startDistSpeed = 0;
    bool mainmenu = false;       // orbits
    float mainmenuRotSpeed = 0;  // degrees a second
    float mainmenuDist = 1;
    float thirdPersonAngle = 0;
    float thirdPersonShiftDistance = 0;
    Vec3 proposalStartShift;
    float proposalStartAng = 0;
    float proposalStartDist = 1;
    Vec3 proposalShopShift;
    float proposalShopAng = 0;
    float proposalShopDist = 1;

    Ref<Character> player;
    Vec3 curVel;   // of the root
    Vec3 curVel2;  // of the arm's scale
    Vec3 kineticShift;
    Vec3 pos0;      // the arm's place as authored
    Vec3 tarShift;  // from the target to where the root belongs
    float shiftSpeed = 0;
    float curShiftDist = 1;
    float tarShiftDist = 1;
    float distShiftSpeed = 0;
    bool hidden = false;
    bool hadHearing = false;
    bool axisStricted = false;
};

}  // namespace nightjar
