#pragma once

#include "engine/math/color.h"
#include "units/devices/ijammerable.h"
#include "units/devices/ipowered.h"
#include "units/devices/player_inside_detector.h"
#include "units/tuning/data_aggregator.h"

namespace nightjar {

class IFSMState;
class Material;
class Renderer;
class SpriteRenderer;
class TargetingModFSM;
class TurrelAimTargetFSM;
class TurrelPatrolFSM;
class TurrelShootingModuleFSM;

/// A turret: a head with two barrels that sweeps a circle of light over the floor and fires at whoever the circle
/// finds. It runs its states, components on its own object, each frame in the order they were added.
///
/// It is sweeping from the start. When a target enters the circle it aims at him, and once `delayBeforeShoot` has
/// passed it fires as well. When the target has gone it turns back to the heading it had when it found him, and
/// sweeps again. It is off, running nothing, while it is jammed or has lost its power, and sweeps again once it has
/// power and no jammer is near.
class TurrelFSM : public DataAggregator, public IJammerable, public IPowered {
public:
    /// Bits of `activationState`.
    enum class EActivationState {
        State_TurrelActive = 1,    ///< no jammer near
        State_TurrelHasPower = 2,  ///< not cut off by a floor button
    };

    /// The radius of the circle's sprite at a scale of 1, in metres.
    static constexpr float visionCircleRadiusCoeff = 2.303846597671509f;

    void JamOn() override;
    void JamOff() override;
    JammerableType GetJammerableType() const override { return JammerableType::Turret; }
    void PowerOn() override;
    void PowerOff() override;

    void ActivateIfNeeded();
    void TurnStateOn(int flags) { activationState |= flags; }
    void TurnStateOff(int flags) { activationState &= ~flags; }
    /// Whether any of the bits is set.
    bool IsStateActive(int flags) const { return (activationState & flags) != 0; }
    bool IsTurrelWork() const;

    Ref<SpriteRenderer> VisionCircle() const { return visionCircle; }
    float VisionCircleRadius() const { return visionCircleRadius; }

    static void Describe(Type<TurrelFSM>& type);

private:
    void OnWake() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void SwitchOff(int flags);
    void AddState(Ref<IFSMState> state);
    void RemoveState(Ref<IFSMState> state);
    void OnTargetFound();
    void OnTargetLost();
    void PlaceVisionCircle();
    void ScaleVisionCircle();
    Routine GoToShootStateDelay(float delay);
    Routine RestoreTurrelRotation(float duration);
    void AnimateTurnOff();
    void AnimateTurnOn();
    Routine AnimateGlow(float duration, bool glowOff);
    void CheckAuthoring(Complaints& complaints) const;

    float delayBeforeShoot = 0.5f;  // seconds
    Ref<Transform> turrelObject;
    float glowFadeOutDuration = 0.3f;         // seconds
    float visionCircleRadius = 1;             // metres
    float restoreTurrelRotationDelay = 0.6f;  // seconds
    List<Ref<Renderer>> turrelRenderersWithoutGlow;
    Ref<SpriteRenderer> visionCircle;
    Ref<Transform> visionCircleDirector;
    Ref<Renderer> glow;
    Ref<Material> powerOnMaterial;
    Ref<Material> powerOffMaterial;
    Color agroColor;
    Color calmColor;
    PlayerInsideDetector playerInsideDetector;  // never consulted

    Ref<TargetingModFSM> targeting;
    Ref<TurrelPatrolFSM> patrol;
    Ref<TurrelAimTargetFSM> aim;
    Ref<TurrelShootingModuleFSM> gun;
    List<Ref<IFSMState>> currentActiveFSMs;
    Quat startRotation;
    RoutineHandle restoreRotationRoutine;
    RoutineHandle waitForShootDelayRoutine;
    RoutineHandle glowRoutine;
    bool playerInsidePrev = false;
    int activationState = 0;
};

}  // namespace nightjar
