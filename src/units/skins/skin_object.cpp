/*
 * Registers the hero's body skin and makes skinId a required field of skin objects.
 */
#include "units/skins/skin_object.h"

#include "engine/content/type.h"

namespace nightjar {

NIGHTJAR_CLASS(BodySkin);

void SkinObject::Describe(Type<SkinObject>& type)
{
    type.Field("skinId", &SkinObject::skinId).Required();
}

}  // namespace nightjar
