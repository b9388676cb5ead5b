#pragma once

#include "engine/base/service.h"
#include "engine/render/draw_list.h"
#include "engine/render/quality.h"
#include "engine/render/render_settings.h"

namespace nightjar {

class Camera;
class Light;
class Renderer;

/// Knows what there is to draw, with or without graphics to draw it.
class Rendering : public Service<Rendering> {
public:
    /// Raised in each frame that is drawn, after the cameras. What is added is drawn over their picture in just that
    /// order and without depth; x and y are screen pixels from the bottom left corner.
    static Event<DrawList&>& EventOverlay() { return Instance().eventOverlay; }

    /// What shadows are thrown with.
    static const Material& ShadowMaterial();
    static const Material& BlobMaterial();

    /// The frame's drawing step, if there are graphics.
    void Draw();
    void LeaveLevel() { settings = {}; }

    // The running components, in the order in which they were enabled.
    List<Renderer*> renderers;
    List<Camera*> cameras;
    List<Light*> lights;

    RenderSettings settings;
    QualityLevel quality = QualityLevel::High;

private:
    Event<DrawList&> eventOverlay;
    Ref<Material> shadowMaterial;
    Ref<Material> blobMaterial;
};

}  // namespace nightjar
