/*
 * Keeps the settings in use in the `Rendering` instance, where an `Atmosphere` overwrites them as
 * it wakes.
 */
#include "engine/render/render_settings.h"

#include "engine/render/rendering.h"

namespace nightjar {

NIGHTJAR_CLASS(Atmosphere);

RenderSettings& RenderSettings::Current()
{
    return Rendering::Instance().settings;
}

void Atmosphere::Describe(Type<Atmosphere>& type)
{
    type.WakesFirst();
    type.Field("ambientSky", &Atmosphere::ambientSky);
    type.Field("ambientEquator", &Atmosphere::ambientEquator);
    type.Field("ambientGround", &Atmosphere::ambientGround);
    type.Field("fog", &Atmosphere::fog);
    type.Field("fogColor", &Atmosphere::fogColor);
    type.Field("fogStart", &Atmosphere::fogStart);
    type.Field("fogEnd", &Atmosphere::fogEnd);
    type.Field("fogDensity", &Atmosphere::fogDensity);
    type.Field("vignette", &Atmosphere::vignette);
}

// Replaces every setting, also those that the content left at their defaults. If several wake, the
// last one wins, and later changes to the component's fields do not reach the current settings.
void Atmosphere::OnWake()
{
    // Only the settings are copied: the component stays where it is.
    Current() = static_cast<const RenderSettings&>(*this);
}

}  // namespace nightjar
