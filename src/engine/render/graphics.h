#pragma once

#include "engine/base/service.h"
#include "engine/render/bitmap.h"
#include "engine/render/draw_figures.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

namespace nightjar {

class Camera;

/// Draws what `Rendering` knows of. It exists only while there is a window to draw in: whoever runs the game makes it
/// after the `Window` and the `Engine`, and lets it go before them.
class Graphics : public Service<Graphics> {
public:
    Graphics();
    ~Graphics();

    /// Whether each of the engine's frames is drawn. If not, only a screenshot is.
    bool drawsEveryFrame = true;

    /// The cameras in their order, and then the overlay, into the window.
    void DrawFrame();
    /// Draws the frame and returns the whole window.
    Bitmap Screenshot();
    /// Waits until what was asked for has been drawn, for timing.
    void Finish();
    /// Of the last frame. They leave out what is drawn once and kept: icons, and the scenery's shadows at Low.
    const DrawFigures& Figures() const { return figures; }

    /// Draws one camera into its target texture.
    void DrawToTexture(Camera& camera);
    /// Draws a finished list over a clear background, at the size of its viewpoint.
    Bitmap DrawToBitmap(const DrawList& list, const Lighting& lighting);

private:
    class Device;

    std::unique_ptr<Device> device;
    DrawFigures figures;
};

}  // namespace nightjar
