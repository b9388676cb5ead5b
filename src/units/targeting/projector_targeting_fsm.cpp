/*
 * Targets a unit inside a circle around circleTransform. Detection runs on each frame without a
 * target; a held one is tested every frame against the circle's present position, so moving the
 * circle can drop him. A hero who enters later does not displace a target already held.
 */
#include "units/targeting/projector_targeting_fsm.h"

#include "engine/math/random.h"
#include "engine/scene/object.h"
#include "foundation/math/vector2z.h"

namespace nightjar {

NIGHTJAR_CLASS(ProjectorTargetingData);
NIGHTJAR_CLASS(ProjectorTargetingFSM);

void ProjectorTargetingData::Describe(Type<ProjectorTargetingData>& type)
{
    type.Extends<DataProvider>();
    type.Field("CircleRadius", &ProjectorTargetingData::CircleRadius);
}

List<DataProvider::Column> ProjectorTargetingData::Columns()
{
    return {{"CircleRadius", &CircleRadius, kAboveZero}};
}

void ProjectorTargetingFSM::Describe(Type<ProjectorTargetingFSM>& type)
{
    type.Extends<TargetingModFSM>();
    type.Field("circleTransform", &ProjectorTargetingFSM::circleTransform).Required();
}

void ProjectorTargetingFSM::Setup(Ref<IDataProvider> row)
{
    data = DataProvider::GetData<ProjectorTargetingData>(row, *this);
}

float ProjectorTargetingFSM::GetDistance() const
{
    throw Fault("a projector has no vision distance");
}

void ProjectorTargetingFSM::OnFrame()
{
    if (!currentTarget) {
        currentTarget = DetectTarget();
    } else if (!WithinProjector(currentTarget)) {
        currentTarget = nullptr;
    }
}

Ref<IUnit> ProjectorTargetingFSM::DetectTarget() const
{
    const List<Ref<IUnit>> lit = DetectNearestTargets(circleTransform->Position(), data->CircleRadius);
    if (lit.empty()) {
        return {};
    }
    const Ref<IUnit> player = FirstOfRole(lit, UnitRole::Player);
    // Without a hero in the light, chance decides rather than distance.
    return player ? player : lit[Random::Range(0, lit.Count())];
}

bool ProjectorTargetingFSM::WithinProjector(Ref<IUnit> unit) const
{
    const float radius = data->CircleRadius;
    // Squared lengths are compared, and the edge is outside: with radius 2, an offset of length 2
    // gives 4 < 4, which fails.
    return IsTargetable(unit) &&
           Vector2z(unit->Position() - circleTransform->Position()).sqrMagnitude() < radius * radius;
}

}  // namespace nightjar
