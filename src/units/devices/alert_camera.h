#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "units/devices/ijammerable.h"

namespace nightjar {

class EnemyFSM;
class Material;
class MeshRenderer;
class SpriteRenderer;

/// A security camera, which sweeps a spot of light over the floor and watches for the hero in it.
///
/// While it is watching, the spot moves along an arc or a route of points and the lens blinks. While the hero stands
/// in the spot, the spot holds still and a timer rises; once it passes `alertDelay` the guards near the camera come to
/// where he is and the level's alarm goes to all the others, once for each time he steps in. Outside, the timer sinks
/// twice as fast as it rose. Jammed, it does nothing but keep its body turned to the spot.
class AlertCamera : public Component, public IJammerable {
public:
    enum class MovePattern {
        Arc = 0,
        Points = 1,        ///< there and back along the route
        PointsCycled = 2,  ///< round and round
    };

    /// The radius of the spot's sprite at a scale of 1, in metres.
    static constexpr float R_reference = 2.303846597671509f;

    void JamOn() override { PowerOn(); }
    void JamOff() override { PowerOff(); }
    JammerableType GetJammerableType() const override { return JammerableType::Camera; }

    bool Active() const { return active; }
    Ref<SpriteRenderer> Spot() const { return visionCircle; }
    float Radius() const { return R; }

    static void Describe(Type<AlertCamera>& type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override { FollowCamera(); }
    void PowerOn();
    void PowerOff();
    bool isPlayerInside() const;
    void AlertEnemies();
    void MoveSpot();
    void MoveAlongArc();
    void MoveAlongPoints();
    void NextPoint();
    void PingUpdate();
    void SetLens(Ref<Material> material);
    void FollowCamera();
    void CheckAuthoring(Complaints& complaints) const;

    MovePattern movePattern = MovePattern::Arc;
    float moveSpeed = 1;    // metres a second
    float arcAngle = 15;    // degrees, the whole sweep
    float arcPeriod = 1;    // seconds from side to side
    float R = 1;            // metres
    float alertRadius = 1;  // metres
    float alertDelay = 1;   // seconds
    Color agroColor;
    Ref<Transform> cameraObject;
    Ref<Transform> pointsParent;
    Ref<SpriteRenderer> visionCircle;
    Ref<MeshRenderer> cameraMesh;
    Ref<Material> emptyMat;
    Ref<Object> glow;

    Ref<Material> camMat;
    float camPingTimer = 0;
    float camPingTime = 3;  // seconds that the lens is lit
    int nPing = 0;
    float t = 0;         // seconds along the arc
    float dist0 = 0;     // metres
    float circleY0 = 0;  // metres
    float arc0 = 0;      // degrees
    int targetN = 0;
    bool reversed = false;
    bool aggroed = false;
    bool alerted = false;
    List<Ref<EnemyFSM>> alertedEnemies;
    float alertTimer = 0;  // seconds
    bool active = true;
};

}  // namespace nightjar
