/*
 * Runs the frame's drawing step and hands out the two shadow materials, which are loaded at first
 * use and then held by the service.
 */
#include "engine/render/rendering.h"

#include "engine/content/content.h"
#include "engine/render/graphics.h"

namespace nightjar {
namespace {

const Material& LoadedOnce(Ref<Material>& material, std::string_view id)
{
    if (!material) {
        material = Content::Load<Material>(id);
    }
    return *material;
}

}  // namespace

void Rendering::Draw()
{
    // Exists() comes first, so that Instance() is not asked for where there are no graphics.
    if (Graphics::Exists() && Graphics::Instance().drawsEveryFrame) {
        Guarded(nullptr, "drawing", [] { Graphics::Instance().DrawFrame(); });
    }
}

const Material& Rendering::ShadowMaterial()
{
    return LoadedOnce(Instance().shadowMaterial, "materials/shadow_caster");
}

const Material& Rendering::BlobMaterial()
{
    return LoadedOnce(Instance().blobMaterial, "materials/blob_shadow");
}

}  // namespace nightjar
