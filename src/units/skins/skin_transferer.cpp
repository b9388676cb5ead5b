/*
 * On waking, finds the skinned renderer under newSkinOnWake, if that is set, and offers it to
 * ApplySkin, which leaves the current renderer as it is.
 */
#include "units/skins/skin_transferer.h"

#include "engine/render/skinned_renderer.h"

namespace nightjar {

NIGHTJAR_CLASS(SkinTransferer);

void SkinTransferer::Describe(Type<SkinTransferer>& type)
{
    type.Field("currentMeshRenderer", &SkinTransferer::currentMeshRenderer);
    type.Field("newSkinOnWake", &SkinTransferer::newSkinOnWake);
}

void SkinTransferer::OnWake()
{
    if (newSkinOnWake) {
        ApplySkin(newSkinOnWake->GetInChildren<SkinnedRenderer>());
    }
}

}  // namespace nightjar
