#pragma once

#include "engine/math/vector.h"
#include "foundation/timers/singleton_timer.h"
#include "units/shooting/cone_shooting_mod_fsm.h"

namespace nightjar {

class Animator;
class IUnit;
class RigidBody;

class TimedConeShootingModData : public ConeShootingModData {
public:
    List<Column> Columns() override;

    static void Describe(Type<TimedConeShootingModData>& type);

    float fireDelay = 0.5f;  // seconds from seeing to the first shot
    float betweenShotsDelay = 0.1f;
};

/// The reaction and the rhythm of fire that all guns share. A subclass says what one shot is.
///
/// A guard who gets a target is at first only startled. After a third of his fire delay he turns to it and aims, and
/// after all of it he fires, and goes on firing at a steady pace. A hostage or a disguised hero he takes longer over.
class TimedConeShootingModFSM : public ConeShootingModFSM {
public:
    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() const override { return false; }
    void Disable() override;
    void Setup(Ref<IDataProvider> row) override;
    bool Accepts(const IDataProvider& row) const override { return Is<TimedConeShootingModData>(row); }

protected:
    void OnWake() override;

    /// He begins to aim.
    virtual void Init();
    /// Turns him along `dv`.
    virtual void SpecificLookAt();
    virtual void Shoot() = 0;
    /// Whether a shot may be fired now.
    virtual bool PrefireCheck() const { return true; }

    /// Whether he holds a target that is no nearer than this.
    bool HasTargetBeyond(float range) const;

    bool noAimAnimation = false;
    Vec3 dv;                         // from him to his target
    float rotateDegreePerSec = 200;  // for those who do not turn at once
    Ref<RigidBody> rb;
    Ref<Animator> animator;

private:
    void Fire(Ref<IUnit> target);
    void StartAimer();
    void StopAimer();

    Ref<TimedConeShootingModData> data;
    float prefire = 0;  // seconds to the next shot
    bool interrupted = true;
    float reactTimer = 0;  // seconds for which he has held this target
    float noiseTimer = 0;  // and held any, since a shot of his was last heard
    TimerHandle timer;
};

}  // namespace nightjar
