/*
 * Draws one whole frame. Cameras that draw into a texture go first, so that their pictures are
 * current when the others show them; then come the bars, the screen cameras and last the overlay.
 * The camera pass shares the device's one painter, whose figures gather until `EndFrame` hands
 * them over. Above Low quality the screen cameras draw into a multisampled surface, which is
 * averaged and then copied to the picture. The overlay goes straight onto the picture afterwards
 * and so skips that smoothing.
 */
#include "engine/render/graphics.h"

#include "engine/platform/screen.h"
#include "engine/render/gl/camera_pass.h"
#include "engine/render/rendering.h"

namespace nightjar {
namespace {

constexpr Color kBarColor = Color::FromBytes(13, 15, 30);
constexpr int kSmoothingSamples = 4;

List<Ref<Camera>> CamerasInOrder()
{
    const List<Camera*>& running = Rendering::Instance().cameras;
    List<Ref<Camera>> cameras(running.begin(), running.end());
    // A stable sort keeps cameras of equal order in the sequence in which they are listed.
    std::ranges::stable_sort(cameras, {}, [](Ref<Camera> camera) { return camera->order; });
    return cameras;
}

}  // namespace

class Graphics::Device {
public:
    void DrawScreenCameras(const Surface& picture);
    void DrawOverlay(const Surface& picture);

    Painter painter;
    // Holds a reference to the painter, so it is declared after it and destroyed before it.
    CameraPass cameraPass{painter};

private:
    /// Where the cameras draw while edges are smoothed, and where their samples are averaged.
    struct Smoothing {
        Smoothing(int width, int height) : samples(width, height, kSmoothingSamples), averaged(width, height, 1) {}

        OffscreenSurface samples;
        OffscreenSurface averaged;
    };

    std::optional<Smoothing> smoothing;
    DrawList overlay;
};

void Graphics::Device::DrawScreenCameras(const Surface& picture)
{
    List<Ref<Camera>> cameras = CamerasInOrder();
    std::erase_if(cameras, [](Ref<Camera> camera) { return static_cast<bool>(camera->target); });
    // Whatever comes before the last camera that wipes the colour would never be seen.
    for (int i = cameras.Count() - 1; i > 0; --i) {
        // Of four cameras whose third wipes the colour, i = 2 matches and the first two are
        // dropped. Index 0 is not tried, as nothing comes before it.
        if (cameras[i]->clear == CameraClear::Color) {
            cameras.erase(cameras.begin(), cameras.begin() + i);
            break;
        }
    }
    if (cameras.empty()) {
        return;
    }

    if (Quality::Level() == QualityLevel::Low) {
        smoothing.reset();
    } else if (!smoothing || smoothing->samples.Get().width != picture.width ||
               smoothing->samples.Get().height != picture.height) {
        // The surfaces have a fixed size, so a picture of another size needs a new pair.
        smoothing.emplace(picture.width, picture.height);
    }
    const Surface surface = smoothing ? smoothing->samples.Get() : picture;
    // When no camera left in the list wipes the colour, the surface would still show an earlier
    // picture.
    if (cameras.front()->clear != CameraClear::Color) {
        surface.Clear(kBarColor, true);
    }
    for (const Ref<Camera>& camera : cameras) {
        if (camera) {
            cameraPass.Draw(*camera, surface);
        }
    }
    if (smoothing) {
        // OpenGL ES averages samples only between equal rectangles, and the picture may start
        // further right in the window. So the samples are averaged in place first, and the shifted
        // copy is a second step.
        surface.CopyTo(smoothing->averaged.Get());
        smoothing->averaged.Get().CopyTo(picture);
    }
}

void Graphics::Device::DrawOverlay(const Surface& picture)
{
    overlay.Begin(Viewpoint::OfPixels(Screen::Size()));
    overlay.KeepOrder();
    Guarded(nullptr, "drawing the overlay", [&] { Rendering::EventOverlay().Raise(overlay); });
    overlay.Finish();
    Painter::PrepareTextures(overlay);
    if (std::ranges::any_of(overlay.Items(), [](const DrawList::Item& item) { return item.material->depthTest; })) {
        // At Low the cameras have drawn into this same depth buffer, and the overlay's tested
        // items would be hidden behind the scene.
        picture.Clear(std::nullopt, true);
    }
    painter.Paint(overlay, {}, picture);
}

Graphics::Graphics() : device(std::make_unique<Device>()) {}

Graphics::~Graphics() = default;

void Graphics::DrawFrame()
{
    for (const Ref<Camera>& camera : CamerasInOrder()) {
        if (camera && camera->target) {
            DrawToTexture(*camera);
        }
    }
    Surface{.width = Screen::WindowWidth(), .height = Screen::Height()}.Clear(kBarColor, true);
    const Surface picture{.left = Screen::OffsetX(), .width = Screen::Width(), .height = Screen::Height()};
    device->DrawScreenCameras(picture);
    device->DrawOverlay(picture);
    figures = device->painter.EndFrame();
}

Bitmap Graphics::Screenshot()
{
    DrawFrame();
    Bitmap shot = Surface{.width = Screen::WindowWidth(), .height = Screen::Height()}.Read();
    for (PackedColor& pixel : shot.pixels) {
        // Drawing can leave other alphas in the window, which would make parts of the shot
        // see-through.
        pixel.a = 255;
    }
    return shot;
}

void Graphics::Finish()
{
    glFinish();
}

void Graphics::DrawToTexture(Camera& camera)
{
    RenderTexture& target = *camera.target;
    const GLuint texture = device->painter.Textures().Bind(target, kFirstMaterialUnit);
    // Only the texture's name was wanted. Left bound, it could be sampled while it is drawn to,
    // which OpenGL leaves undefined.
    glBindTexture(GL_TEXTURE_2D, 0);
    const OffscreenSurface surface(target.Width(), target.Height(), 1, texture);
    surface.Get().Clear(std::nullopt, true);
    device->cameraPass.Draw(camera, surface.Get());
}

Bitmap Graphics::DrawToBitmap(const DrawList& list, const Lighting& lighting)
{
    Painter::PrepareTextures(list);
    const Vec2 size = list.GetViewpoint().pixelSize;
    const OffscreenSurface surface(RoundToInt(size.x), RoundToInt(size.y), 1);
    surface.Get().Clear(Color::Clear, true);
    // Uncounted, so that a picture made between or during frames does not show in the frame's
    // figures.
    device->painter.Uncounted([&] { device->painter.Paint(list, lighting, surface.Get()); });
    return surface.Get().Read();
}

}  // namespace nightjar
