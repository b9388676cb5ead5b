/*
 * Measures each frame how far the trail is from its last mark, and has the derived class make a
 * new one once that exceeds the step.
 */
#include "units/trails/unit_trail.h"

#include "engine/scene/transform.h"

namespace nightjar {

void UnitTrail::Describe(Type<UnitTrail>& type)
{
    type.Field("spawnStep", &UnitTrail::spawnStep);
    type.Field("isSpawning", &UnitTrail::isSpawning);
}

void UnitTrail::OnWake()
{
    lastPosition = GetTransform().Position();
}

void UnitTrail::OnFrame()
{
    const Vec3 position = GetTransform().Position();
    if (!isSpawning || Distance(position, lastSpawnPoint) <= spawnStep) {
        return;
    }
    direction = Normalized(position - lastPosition);  // the way of this frame alone
    lastSpawnPoint = position;
    Spawn(position, direction);
}

void UnitTrail::OnAfterFrame()
{
    // Stored only after OnFrame has used the old value, which gives the direction.
    lastPosition = GetTransform().Position();
}

}  // namespace nightjar
