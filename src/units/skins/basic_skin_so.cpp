/*
 * Registers the shared skin asset and makes its skin change a required field.
 */
#include "units/skins/basic_skin_so.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(BasicSkinSO);

void BasicSkinSO::Describe(Type<BasicSkinSO>& type)
{
    type.Field("skinChange", &BasicSkinSO::skinChange).Required();
}

}  // namespace nightjar
