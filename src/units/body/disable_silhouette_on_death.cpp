/*
 * Prepares plain copies of the body's and the weapon's materials at the start and puts them on the
 * renderers at death. This component still owns the copies after they are shown.
 */
#include "units/body/disable_silhouette_on_death.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_renderer.h"
#include "foundation/rendering/shader_utils.h"
#include "units/body/damageable.h"
#include "units/skins/enemy_skin_host.h"

namespace nightjar {

namespace {

std::unique_ptr<Asset> PlainCopyFor(Ref<Renderer> renderer)
{
    if (!renderer) {
        return nullptr;
    }
    const Ref<Material> current = renderer->GetMaterial();
    // Only the copy gets the simple shader, so the material in use stays as it is while the
    // character lives.
    std::unique_ptr<Asset> copy = current->Copy(current->Name());
    static_cast<Material&>(*copy).SetShader(ShaderUtils::GetSimpleToonShader());
    return copy;
}

void Show(Ref<Asset> material, Ref<Renderer> renderer)
{
    // There is no material if the renderer was missing at the start, and the renderer is asked for
    // again at death, so both are tested.
    if (material && renderer) {
        renderer->SetMaterial(material.As<Material>());
    }
}

}  // namespace

NIGHTJAR_CLASS(DisableSilhouetteOnDeath);

void DisableSilhouetteOnDeath::Describe(Type<DisableSilhouetteOnDeath>& type)
{
    type.Field("damageable", &DisableSilhouetteOnDeath::damageable).Required();
    type.Field("skinHost", &DisableSilhouetteOnDeath::skinHost).Required();
}

void DisableSilhouetteOnDeath::OnStart()
{
    bodyMaterial = PlainCopyFor(skinHost->BodyRenderer());
    weaponMaterial = PlainCopyFor(skinHost->WeaponRenderer());
    damageable->EventDeath.Add(this, &DisableSilhouetteOnDeath::DisableSilhouette);
}

void DisableSilhouetteOnDeath::DisableSilhouette()
{
    Show(bodyMaterial.get(), skinHost->BodyRenderer());
    Show(weaponMaterial.get(), skinHost->WeaponRenderer());
}

}  // namespace nightjar
