/*
 * Turns the shared fog setting off just before this object's camera renders and restores it right
 * after. The value restored is the one read on waking, not one read before each render. The object
 * must already have its camera then.
 */
#include "foundation/rendering/remove_fog_from_camera.h"

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"

namespace nightjar {

NIGHTJAR_CLASS(RemoveFogFromCamera);

void RemoveFogFromCamera::OnWake()
{
    isFogEnabled = RenderSettings::Current().fog;
    Camera& camera = *Get<Camera>();
    camera.EventBeforeRender.Add(this, [] { RenderSettings::Current().fog = false; });
    camera.EventAfterRender.Add(this, [this] { RenderSettings::Current().fog = isFogEnabled; });
}

}  // namespace nightjar
