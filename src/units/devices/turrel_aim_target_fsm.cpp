/*
 * Each update looks from the head's position to the target's and adds a fixed yaw, so that the
 * barrels point there and not the head's forward. Without a target the head keeps its last
 * rotation.
 */
#include "units/devices/turrel_aim_target_fsm.h"

#include "engine/scene/transform.h"
#include "units/targeting/targeting_mod_fsm.h"

namespace nightjar {
namespace {

constexpr float kBarrelsYaw = -90;  // from the head's forward to its x axis

}  // namespace

NIGHTJAR_CLASS(TurrelAimTargetFSM);

void TurrelAimTargetFSM::Describe(Type<TurrelAimTargetFSM>& type)
{
    type.Field("targeting", &TurrelAimTargetFSM::targeting).Required();
}

void TurrelAimTargetFSM::UpdateState()
{
    if (!targeting->HasTarget()) {
        return;
    }
    const Vec3 way = Normalized(targeting->GetTarget()->Position() - aimingObjectTransform->Position());
    aimingObjectTransform->SetRotation(LookRotation(way, kUp) * FromEuler(0, kBarrelsYaw, 0));
}

}  // namespace nightjar
