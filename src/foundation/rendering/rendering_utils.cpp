/*
 * Renders one object into a new texture with a temporary camera, and works out where a camera must
 * stand to fit an object. The object's parts are moved to a layer of their own for a single
 * render, and the camera draws that layer only. The fitting goes by the joint bounds of the
 * enabled renderers and keeps the camera's rotation.
 */
#include "foundation/rendering/rendering_utils.h"

#include "engine/render/renderer.h"

namespace nightjar::RenderingUtils {

std::unique_ptr<RenderTexture> RenderObjectToTexture(Object& object, Vec2 size, const RenderingSettings& settings)
{
    constexpr float kCameraDistance = 2;
    const int studioLayer = Layers::Named("Render to texture");
    auto texture = std::make_unique<RenderTexture>(TruncateToInt(size.x), TruncateToInt(size.y));

    // Switched off, so that it draws only when told to and not again in the frame that it takes to go.
    const Ref<Object> stand = Object::Create("Render Camera");
    stand->SetActive(false);
    Destroy(stand);
    stand->GetTransform().SetEuler(settings.cameraAngle);

    Camera& camera = *stand->Add<Camera>();
    camera.target = texture.get();
    camera.clear = CameraClear::Depth;
    camera.layers = LayerMask::Of(studioLayer);
    camera.orthographic = settings.orthographic;
    camera.orthographicSize = settings.orthographicSize;
    camera.fieldOfView = settings.fov;
    // Comes after the angle, projection and field of view are set, because the fit reads them. For
    // an orthographic camera it also replaces the size set above.
    PlaceCameraToFitObject(camera, object, kCameraDistance);

    // Parts may sit on different layers, so each one's own layer is noted before the move and
    // given back after the render.
    std::vector<std::pair<Ref<Object>, int>> ownLayers;
    for (const Ref<Transform>& node : object.GetAllInChildren<Transform>(Inactive::Include)) {
        Object& part = node->GetObject();
        ownLayers.emplace_back(part, part.Layer());
        part.SetLayer(studioLayer);
    }
    camera.Render();
    for (const auto& [part, layer] : ownLayers) {
        part->SetLayer(layer);
    }
    return texture;
}

Bounds GetBounds(const Object& object)
{
    std::optional<Bounds> bounds;
    for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
        if (renderer->IsEnabled()) {
            Include(bounds, renderer->WorldBounds());
        }
    }
    return bounds.value_or(Bounds());
}

// An orthographic size does not depend on distance, so there the camera just stands back twice the
// largest side, and `cameraDistance` plays no part. In perspective, half the largest side is added
// so that the fit is measured from the front of the box, not its centre. With a largest side of 2,
// a `cameraDistance` of 2 and 60 degrees, that is 1 + 4 / (2 * 0.577), about 4.46.
void PlaceCameraToFitObject(Camera& camera, const Bounds& bounds, float cameraDistance)
{
    const Vec3 size = bounds.Size();
    const float largest = std::max({size.x, size.y, size.z});
    float distance = 2 * largest;
    if (camera.orthographic) {
        camera.orthographicSize = largest;
    } else {
        distance = largest / 2 + largest * cameraDistance / (2 * std::tan(camera.fieldOfView / 2 * kDegToRad));
    }
    Transform& transform = camera.GetTransform();
    transform.SetPosition(bounds.Center() - transform.Forward() * distance);
}

void PlaceCameraToFitObject(Camera& camera, const Object& object, float cameraDistance)
{
    PlaceCameraToFitObject(camera, GetBounds(object), cameraDistance);
}

}  // namespace nightjar::RenderingUtils
