/*
 * Swings a guard's yaw about his first heading by a sine, with a rest between the swings. One
 * timer serves both phases: Act adds to it, compares it with the length of the sweep or of the
 * rest, and sets it to 0 at each change. Setup must have supplied the row before Act runs, since
 * Act reads its times from there.
 */
#include "units/modules/sweep_mod_fsm.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "units/enemies/yaw.h"

namespace nightjar {

NIGHTJAR_CLASS(SweepModData);
NIGHTJAR_CLASS(SweepModFSM);

void SweepModData::Describe(Type<SweepModData>& type)
{
    type.Extends<DataProvider>();
    type.Field("rotationTime", &SweepModData::rotationTime);
    type.Field("rotationSpan", &SweepModData::rotationSpan);
    type.Field("waitTime", &SweepModData::waitTime);
    type.Field("timeOffset", &SweepModData::timeOffset);
}

List<DataProvider::Column> SweepModData::Columns()
{
    // Act divides by the sweep's time, so that one carries `kAboveZero`. A wait of 0 is fine: the
    // rest then ends on the next act.
    return {
        {"SweepRotationTime", &rotationTime, kAboveZero},
        {"SweepRotationSpan", &rotationSpan},
        {"SweepWaitTime", &waitTime},
        {"SweepTimeOffset", &timeOffset},
    };
}

void SweepModFSM::Describe(Type<SweepModFSM>& type)
{
    type.Extends<ModuleFSM>();
    type.Field("rotationTimer", &SweepModFSM::rotationTimer);
    type.Field("waiting", &SweepModFSM::waiting);
    type.Rule([](const SweepModFSM& module, Complaints& complaints) {
        if (!module.Get<Animator>()) {
            complaints.push_back("a sweeper needs an Animator on his object");
        }
    });
}

void SweepModFSM::OnStart()
{
    animator = Get<Animator>();
    waiting = false;
    ang0 = Yaw::Of(GetTransform());
}

void SweepModFSM::Setup(Ref<IDataProvider> row)
{
    data = DataProvider::GetData<SweepModData>(row, *this);
    if (data) {
        rotationTimer = -data->timeOffset;
    }
}

void SweepModFSM::Act(float delta)
{
    Transform& transform = GetTransform();
    if (interrupted) {
        animator->SetRootMotion(false);
        interrupted = false;
        // With a `rotationTime` of 4 he resumes at 1.96 seconds, where the sine is about 0.05: a
        // span of 60 puts him some 3 degrees from home.
        rotationTimer = data->rotationTime * resumeShare;
        // A tween still turning him would fight the rotation that is set below.
        Tweens::Kill(&transform);
        waiting = false;
    }
    rotationTimer += delta;

    if (!waiting) {
        // A quarter of the way through, the sine is near 1 and he looks a full span to one side;
        // at three quarters it is near -1.
        const float phase = rotationTimer / data->rotationTime * kPi * sweepPhase;
        transform.SetRotation(Yaw::Rotation(ang0 + std::sin(phase) * data->rotationSpan));
        if (rotationTimer > data->rotationTime) {
            // The sine ends slightly past its full period, about 2 degrees off for a span of 60,
            // so he is put exactly on his home yaw for the rest.
            transform.SetRotation(Yaw::Rotation(ang0));
            rotationTimer = 0;
            waiting = true;
        }
    } else if (rotationTimer > data->waitTime) {
        rotationTimer = 0;
        waiting = false;
    }
}

float SweepModFSM::GetPrevAng() const
{
    return Yaw::Of(GetTransform());
}

}  // namespace nightjar
