/*
 * Describes a body part and its attachment root; neither field is marked required.
 */
#include "units/skins/body_place.h"

#include "engine/scene/object.h"

namespace nightjar {

void BodyPlace::Describe(Type<BodyPlace>& type)
{
    type.Field("bodyPart", &BodyPlace::bodyPart);
    type.Field("root", &BodyPlace::root);
}

}  // namespace nightjar
