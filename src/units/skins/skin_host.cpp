/*
 * Keeps the references to a model's parts and lets them change in two ways. A mesh change works on
 * the body renderer, after a return to the template if the host is on another model. A full change
 * comes in through Copy, which destroys the old parts and takes over the new ones. Both end by
 * raising EventSkinChanged.
 */
#include "units/skins/skin_host.h"

#include "engine/base/log.h"
#include "engine/render/skinned_renderer.h"
#include "engine/scene/layers.h"
#include "units/skins/full_skin_change.h"

namespace nightjar {

void SkinHost::Describe(Type<SkinHost>& type)
{
    type.Field("asUI", &SkinHost::asUI);
    type.Field("bodyRenderer", &SkinHost::bodyRenderer).Required();
    type.Field("additionalRenderers", &SkinHost::additionalRenderers);
    type.Field("hostTemplate", &SkinHost::hostTemplate);
}

void SkinHost::OnWake()
{
    // This only subscribes: the layer is set when the skin next changes, not on waking.
    if (asUI) {
        EventSkinChanged.Add(this, &SkinHost::SetAsUI);
    }
}

void SkinHost::ChangeMeshAndMaterials(Ref<Mesh> mesh, List<Ref<Material>> materials)
{
    // This must come before the renderer is used, since going back to the template replaces
    // bodyRenderer. On a changed host the event is thus raised twice.
    if (!ResetToDefaultIfChanged()) {
        return;
    }
    bodyRenderer->SetMesh(mesh);
    bodyRenderer->SetMaterials(std::move(materials));
    EventSkinChanged.Raise();
}

bool SkinHost::ResetToDefaultIfChanged()
{
    if (!changed) {
        return true;
    }
    if (!hostTemplate) {
        Log::Error("{} has no template to fall back to", Whereabouts());
        return false;
    }
    FullSkinChange(hostTemplate).ChangeSkinOf(this);
    // ChangeSkinOf calls Copy, which sets the flag, so it can be cleared only afterwards.
    changed = false;
    return true;
}

void SkinHost::Copy(Ref<SkinHost> hostToCopy)
{
    changed = true;
    CopyHost(hostToCopy);
}

void SkinHost::CopyHost(Ref<SkinHost> hostToCopy)
{
    // Clear destroys whatever the fields refer to, so it has to run before CopyData fills them
    // with the new parts.
    Clear();
    CopyData(*hostToCopy);
    EventSkinChanged.Raise();
}

void SkinHost::CopyData(const SkinHost& hostToCopy)
{
    bodyRenderer = hostToCopy.bodyRenderer;
    additionalRenderers = hostToCopy.additionalRenderers;
}

void SkinHost::Clear()
{
    DestroyObjectOf(bodyRenderer);
    for (const Ref<Renderer>& renderer : additionalRenderers) {
        DestroyObjectOf(renderer);
    }
}

void SkinHost::DestroyObjectOf(Ref<Component> part)
{
    if (part) {
        Destroy(part->GetObject());
    }
}

void SkinHost::SetAsUI()
{
    const int layer = Layers::Named("UI");
    for (const Ref<Renderer>& renderer : GetAllInChildren<Renderer>(Inactive::Include)) {
        renderer->GetObject().SetLayer(layer);
    }
}

List<Ref<Renderer>> SkinHost::Renderers() const
{
    List<Ref<Renderer>> renderers{bodyRenderer};
    for (const Ref<Renderer>& renderer : additionalRenderers) {
        if (renderer) {
            renderers.push_back(renderer);
        }
    }
    return renderers;
}

void SkinHost::ToggleRenderers(bool state)
{
    for (const Ref<Renderer>& renderer : Renderers()) {
        renderer->SetEnabled(state);
    }
}

}  // namespace nightjar
