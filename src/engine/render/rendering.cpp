#include "engine/render/rendering.h"

#include "engine/content/content.h"
#include "engine/render/graphics.h"

namespace nightjar {

void Rendering::Draw()
{
    if (Graphics::Exists() && Graphics::Instance().drawsEveryFrame) {
        Graphics::Instance().DrawFrame();
    }
}

const Material& Rendering::ShadowMaterial()
{
    Ref<Material>& material = Instance().shadowMaterial;
    if (!material) {
        material = Content::Load<Material>("materials/shadow_caster");
    }
    return *material;
}

}  // namespace nightjar
