/*
 * Fills draw lists from two groups: merged batches of scenery, and renderers that are drawn one by
 * one. Update sorts the renderers into these and keeps the second group as raw pointers, so it
 * must run again before a list is filled if a renderer has gone. AddVisible and AddCasters then go
 * through both groups, testing layers first and the list's own frustum second.
 */
#include "engine/render/visible_set.h"

#include "engine/render/camera.h"
#include "engine/render/rendering.h"

namespace nightjar {
namespace {

// The floor counts as lying at height 0, so a batch that reaches no higher is left out.
bool ShadesFloor(const StaticBatches::Batch& batch)
{
    return batch.castsShadows && batch.mesh.GetBounds().max.y > 0;
}

/// How the main camera may ever see the scenery, if it says.
std::optional<StaticBatches::Outlook> OutlookOfMain()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !camera->tilts || camera->orthographic) {
        return std::nullopt;
    }
    // To every side as far as the wider of the picture's two ways.
    const float halfHeight = camera->fieldOfView * 0.5f;
    // The aspect scales the tangent, not the angle: a field of view of 60 at 16:9 gives 30 upwards
    // and about 45.7 sideways.
    const float halfWidth = std::atan(std::tan(halfHeight * kDegToRad) * camera->Aspect()) * kRadToDeg;
    StaticBatches::Outlook outlook{.tilts = *camera->tilts, .halfView = std::max(halfHeight, halfWidth)};
    // The camera's own light wins if it is running; otherwise it is the first in the list that
    // shares a layer with the camera.
    const Light* sun = camera->light && camera->light->IsRunning() ? camera->light.Get() : nullptr;
    for (const Light* light : Rendering::Instance().lights) {
        if (!sun && (light->layers & camera->layers).bits != 0) {
            sun = light;
        }
    }
    if (sun && sun->castsShadows) {
        outlook.toSun = sun->GetTransform().Rotation() * kBack;
    }
    return outlook;
}

}  // namespace

void VisibleSet::Update()
{
    batches.Update(Rendering::Instance().renderers, unbatched, OutlookOfMain());
}

void VisibleSet::AddVisible(DrawList& list, LayerMask layers) const
{
    const Frustum& frustum = list.GetViewpoint().frustum;
    for (const StaticBatches::Batch& batch : batches.All()) {
        if (!layers.Contains(batch.layer)) {
            continue;
        }
        if (const auto rows = StaticBatches::RowsInside(batch, frustum)) {
            list.BeginSource({.center = batch.mesh.GetBounds().Center(), .scenery = true});
            list.AddMeshParts(batch.mesh, rows->first, rows->second, Mat4(1.0f), *batch.material);
        }
    }
    for (Renderer* renderer : unbatched) {
        if (!layers.Contains(renderer->GetObject().Layer())) {
            continue;
        }
        // Working out the bounds and submitting both run the renderer's own code, so both belong
        // inside the guard.
        Guarded(renderer, "drawing", [&] {
            if (const Bounds bounds = renderer->WorldBounds(); frustum.Touches(bounds)) {
                list.BeginSource({renderer->SortingOrder(), bounds.Center(), renderer->GetObject().IsStatic()});
                renderer->Submit(list);
            }
        });
    }
}

void VisibleSet::AddCasters(DrawList& list, LayerMask layers, Casters which) const
{
    const Frustum& frustum = list.GetViewpoint().frustum;
    // One source and one material serve all the batches here, unlike in AddVisible, where each
    // batch brings its own centre and material.
    list.BeginSource({.scenery = true});
    for (const StaticBatches::Batch& batch : batches.All()) {
        if (!batch.castsShadows || !layers.Contains(batch.layer)) {
            continue;
        }
        if (const auto rows = StaticBatches::RowsInside(batch, frustum)) {
            list.AddMeshParts(batch.mesh, rows->first, rows->second, Mat4(1.0f), Rendering::ShadowMaterial());
        }
    }
    // A list of scenery alone leaves out whatever was not batched, even if its object is static.
    if (which == Casters::Scenery) {
        return;
    }
    list.BeginSource({});
    for (Renderer* renderer : unbatched) {
        if (renderer->CastsShadows() && layers.Contains(renderer->GetObject().Layer())) {
            Guarded(renderer, "drawing", [&] {
                if (frustum.Touches(renderer->WorldBounds())) {
                    renderer->SubmitShadow(list);
                }
            });
        }
    }
}

std::vector<const Mesh*> VisibleSet::Scenery() const
{
    // The pointers lead into the batches, so they must not be kept past a change to those. Layers
    // play no part here, unlike in HasScenery.
    std::vector<const Mesh*> meshes;
    for (const StaticBatches::Batch& batch : batches.All()) {
        if (ShadesFloor(batch)) {
            meshes.push_back(&batch.mesh);
        }
    }
    return meshes;
}

bool VisibleSet::HasScenery(LayerMask layers) const
{
    return std::ranges::any_of(batches.All(), [layers](const StaticBatches::Batch& batch) {
        return ShadesFloor(batch) && layers.Contains(batch.layer);
    });
}

}  // namespace nightjar
