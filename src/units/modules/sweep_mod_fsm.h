#pragma once

#include "units/enemies/movement_mod_fsm.h"
#include "units/tuning/data_provider.h"

namespace nightjar {

class Animator;

/// How a sweeper looks about. Times are in seconds, the span in degrees.
class SweepModData : public MovementModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<SweepModData>& type);

    float rotationTime = 0;  // one sweep, there and back
    float rotationSpan = 0;  // Max angle of rotation
    float waitTime = 0;      // Time of waiting at angle = 0
    float timeOffset = 0;    // a head start, so that neighbours sweep out of step
};

/// Keeps to his post and sweeps his gaze from side to side about the way he first faced, in a sine wave, then rests
/// facing that way, then sweeps again. Back from a distraction, he starts just short of the middle of a sweep, which
/// is near his first facing.
class SweepModFSM : public MovementModFSM {
public:
    void Act(float delta) override;
    void Interrupt() override { interrupted = true; }
    bool isFinished() const override { return false; }
    void Disable() override {}
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<SweepModData>(row); }
    float GetPrevAng() const override;

    static void Describe(Type<SweepModFSM>& type);

private:
    static constexpr float sweepPhase = 2.01f;   // periods of the sine in one sweep: a little more than one
    static constexpr float resumeShare = 0.49f;  // of a sweep, after an interruption

    void OnStart() override;

    Ref<SweepModData> data;
    float rotationTimer = 0;  // seconds into the sweep or the rest
    float ang0 = 0;           // his home yaw
    bool waiting = false;
    Ref<Animator> animator;
    bool interrupted = false;
};

}  // namespace nightjar
