#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class Material;
class Mesh;
class Renderer;
class SkinnedRenderer;

/// Owns the model that a character is shown with. A `SkinChange` may swap the mesh or the whole model; the host stays
/// what it is, but whoever keeps one of its parts must fetch it again on `EventSkinChanged`.
class SkinHost : public Component {
public:
    Event<> EventSkinChanged;

    Ref<SkinnedRenderer> BodyRenderer() const { return bodyRenderer; }
    /// Some may be none.
    const List<Ref<Renderer>>& AdditionalRenderers() const { return additionalRenderers; }
    /// The body's, and then the additional ones that exist.
    List<Ref<Renderer>> Renderers() const;

    /// Always on the model that it started with.
    void ChangeMeshAndMaterials(Ref<Mesh> mesh, List<Ref<Material>> materials);
    /// Returns false if it is on another model and has no template to go back to.
    bool ResetToDefaultIfChanged();
    /// `CopyHost`, after which it counts as changed.
    void Copy(Ref<SkinHost> hostToCopy);
    /// Destroys its own parts and takes over the other's.
    void CopyHost(Ref<SkinHost> hostToCopy);

    /// Moves every renderer under it to the interface's layer.
    void SetAsUI();
    void ToggleRenderers(bool state);

    static void Describe(Type<SkinHost>& type);

protected:
    SkinHost() = default;

    void OnWake() override;
    virtual void CopyData(const SkinHost& hostToCopy);
    virtual void Clear();

    /// A fault if the other host is of another kind.
    template <class Host>
    static const Host& AsKind(const SkinHost& other)
    {
        const auto* host = dynamic_cast<const Host*>(&other);
        if (!host) {
            throw Fault("Wrong object subtype to copy");
        }
        return *host;
    }

    /// Harmless on none.
    static void DestroyObjectOf(Ref<Component> part);

private:
    bool asUI = false;
    Ref<SkinnedRenderer> bodyRenderer;
    List<Ref<Renderer>> additionalRenderers;
    Ref<SkinHost> hostTemplate;
    bool changed = false;
};

}  // namespace nightjar
