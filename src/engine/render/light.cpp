/*
 * Describes a light's fields and keeps it in the shared list from `OnEnable` to `OnDisable`, added
 * at the end, so that the list follows the order of enabling.
 */
#include "engine/render/light.h"

#include "engine/render/rendering.h"

namespace nightjar {

NIGHTJAR_CLASS(Light);

void Light::Describe(Type<Light>& type)
{
    type.WakesFirst();
    type.Field("color", &Light::color);
    type.Field("intensity", &Light::intensity);
    type.Field("castsShadows", &Light::castsShadows);
    type.Field("layers", &Light::layers);
}

void Light::OnEnable()
{
    Rendering::Instance().lights.push_back(this);
}

void Light::OnDisable()
{
    Rendering::Instance().lights.Remove(this);
}

}  // namespace nightjar
