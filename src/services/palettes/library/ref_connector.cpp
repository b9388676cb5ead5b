/*
 * Registers the component and describes its two lists by name; neither is marked as required, so
 * both may stay empty.
 */
#include "services/palettes/library/ref_connector.h"

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace nightjar {

NIGHTJAR_CLASS(RefConnector);

void RefConnector::Describe(Type<RefConnector>& type)
{
    type.Field("sceneObjs", &RefConnector::sceneObjs);
    type.Field("materials", &RefConnector::materials);
}

}  // namespace nightjar
