/*
 * Places footprint objects from two alternating templates whenever the base trail asks for a mark,
 * and keeps them in a list so that the unit's death can shrink them away.
 */
#include "units/trails/steps_trail.h"

#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(StepsTrail);

void StepsTrail::Describe(Type<StepsTrail>& type)
{
    type.Extends<UnitTrail>();
    type.Field("trails", &StepsTrail::trails);
    type.Field("spawnedN", &StepsTrail::spawnedN);
    type.Rule(&StepsTrail::CheckAuthoring);
}

void StepsTrail::CheckAuthoring(Complaints& complaints) const
{
    if (trails.Count() != 2 || !trails[0] || !trails[1]) {
        complaints.push_back("footprints need two templates, the left and the right");
    }
}

void StepsTrail::OnStart()
{
    // The unit must be set by now; without one nothing subscribes, and the footprints stay.
    if (unit) {
        unit->EventDeath.Add(this, &StepsTrail::DeleteAllSteps);
    }
}

void StepsTrail::Spawn(Vec3 position, Vec3 direction)
{
    if (std::abs(direction.y) > steepest) {
        return;
    }
    // A step refused above does not advance the count, so the feet still alternate.
    const Ref<Object> step = Instantiate(trails[spawnedN % 2], {.position = position, .rotation = Quat()});
    step->GetTransform().SetForward(direction);
    steps.push_back(step);
    ++spawnedN;
}

void StepsTrail::DeleteAllSteps(Ref<IUnit> /*deadUnit*/)
{
    const float count = static_cast<float>(steps.Count());
    for (int i = 0; i < steps.Count(); ++i) {
        // With 3 steps the delays are 0.6, 0.4 and 0.2 seconds.
        const float delay = (1 - static_cast<float>(i) / count) * lastShrinkDelay;
        steps[i]->GetTransform().TweenScale(0, shrinkTime).SetDelay(delay);
    }
}

}  // namespace nightjar
