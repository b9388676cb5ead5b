/*
 * Draws one camera's picture: gathers what is visible into a list, works out the lighting, then
 * clears and paints the surface. Shadows are either kept between frames or drawn anew, depending
 * on quality, and both ways share one shadow map and one list of casters. The floor's occlusion is
 * baked again only when the scenery's version changes.
 */
#include "engine/render/gl/camera_pass.h"

#include "engine/render/debug_lines.h"
#include "engine/render/rendering.h"

namespace nightjar {
namespace {

// Must differ from the two sizes below. Live shadows draw into the shared map without resetting
// `kept`, so with equal sizes a switch back to low quality could take their picture for the kept
// one.
constexpr int kKeptMapSize = 1536;
constexpr int kMediumMapSize = 1024;
constexpr int kHighMapSize = 1280;

// The camera's own light wins while it runs; otherwise it is the first listed light that shares a
// layer with the camera, or null.
const Light* SunOf(const Camera& camera)
{
    if (camera.light && camera.light->IsRunning()) {
        return camera.light.Get();
    }
    const List<Light*>& lights = Rendering::Instance().lights;
    const auto found =
        std::ranges::find_if(lights, [&](const Light* light) { return (light->layers & camera.layers).bits != 0; });
    return found == lights.end() ? nullptr : *found;
}

}  // namespace

void CameraPass::Draw(Camera& camera, const Surface& surface)
{
    // Comes before the viewpoint is read, so a handler can still move the camera for this picture.
    Guarded(&camera, "before drawing", [&] { camera.EventBeforeRender.Raise(); });
    visible.Update();
    list.Begin(camera.GetViewpoint());
    visible.AddVisible(list, camera.layers);
    if (camera.main) {
        DebugLines::Instance().Submit(list);
    }
    list.Finish();
    Painter::PrepareTextures(list);
    // An empty list needs no light, so no map is baked or drawn for it.
    const Lighting lighting = list.Items().empty() ? Lighting() : PrepareLighting(camera);

    if (camera.clear != CameraClear::Nothing) {
        surface.Clear(camera.clear == CameraClear::Color ? std::optional(camera.background) : std::nullopt, true);
    }
    painter.Paint(list, lighting, surface);
    Guarded(&camera, "after drawing", [&] { camera.EventAfterRender.Raise(); });
}

Lighting CameraPass::PrepareLighting(const Camera& camera)
{
    Lighting lighting{.settings = RenderSettings::Current()};
    if (camera.target) {
        lighting.settings.vignette = 0;
    }
    if (std::exchange(occlusionVersion, visible.SceneryVersion()) != visible.SceneryVersion()) {
        occlusion.Bake(visible.Scenery());
    }
    lighting.occlusion = &occlusion.Map();
    lighting.occlusionArea = occlusion.Area();

    if (const Light* sun = SunOf(camera)) {
        const Quat rotation = sun->GetTransform().Rotation();
        lighting.toSun = rotation * kBack;
        lighting.sunColor = sun->color * sun->intensity;
        if (sun->castsShadows) {
            const bool low = Quality::Level() == QualityLevel::Low;
            lighting.shadow = low ? KeptShadows(rotation, camera.layers) : LiveShadows(rotation, camera);
        }
    }
    return lighting;
}

ShadowLookup CameraPass::KeptShadows(Quat sunRotation, LayerMask layers)
{
    if (!visible.HasScenery(layers)) {
        return {};
    }
    ShadowMap& map = MapOfSize(kKeptMapSize);
    if (const Kept wanted{visible.SceneryVersion(), sunRotation, layers}; std::exchange(kept, wanted) != wanted) {
        std::vector<Vec3> corners;
        for (const Mesh* mesh : visible.Scenery()) {
            // Starts at height 0 whatever the mesh's lowest point, so the fitted space takes in
            // the floor under raised things.
            const Bounds aboveFloor{WithY(mesh->GetBounds().min, 0), mesh->GetBounds().max};
            std::ranges::copy(CornersOf(aboveFloor), std::back_inserter(corners));
        }
        casters.Begin(SunViewpoint(sunRotation, corners, map.Size()));
        visible.AddCasters(casters, layers, VisibleSet::Casters::Scenery);
        casters.Finish();
        painter.Uncounted([&] { map.Draw(painter, casters); });
    }
    return map.Bind(1);
}

// Needs `list` to have been begun for this camera, as the shadowed space comes from its viewpoint.
ShadowLookup CameraPass::LiveShadows(Quat sunRotation, const Camera& camera)
{
    const bool high = Quality::Level() == QualityLevel::High;
    const int size = high ? kHighMapSize : kMediumMapSize;
    casters.Begin(SunViewpoint(sunRotation, ShadowedSpace(list.GetViewpoint()), size), DrawList::Joining::AllThatMove);
    visible.AddCasters(casters, camera.layers, VisibleSet::Casters::All);
    casters.Finish();
    if (casters.Items().empty()) {
        return {};
    }
    ShadowMap& map = MapOfSize(size);
    map.Draw(painter, casters);
    return map.Bind(high ? 9 : 4);
}

ShadowMap& CameraPass::MapOfSize(int size)
{
    if (!shadowMap || shadowMap->Size() != size) {
        shadowMap.emplace(size);
        // A new map holds no picture yet, so forgetting what was kept makes KeptShadows draw
        // again.
        kept.reset();
    }
    return *shadowMap;
}

}  // namespace nightjar
