/*
 * Resets the object's world pose when built, then divides its own scale by its overall scale, so 1
 * / 2 under a doubled parent gives 0.5.
 */
#include "authoring/maps/in_level_space.h"

#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(InLevelSpace);

void InLevelSpace::OnBuilt()
{
    Transform& transform = GetTransform();
    transform.SetPose({}, {});
    transform.SetLocalScale(transform.LocalScale() / transform.Scale());
}

}  // namespace nightjar
