#include "levels/locations/location_specific.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/logging/dlog.h"
#include "levels/locations/location_settings.h"

namespace nightjar {

NIGHTJAR_CLASS(LocationSpecific);

void LocationSpecific::Describe(Type<LocationSpecific>& type)
{
    type.Field("uniqueString", &LocationSpecific::uniqueString).Required();
    type.Field("changeType", &LocationSpecific::changeType);
    type.Field("matRenderer", &LocationSpecific::matRenderer);
    type.Field("meshFilter", &LocationSpecific::meshFilter);
    type.Field("additionalMatRenderer", &LocationSpecific::additionalMatRenderer);
    type.Shorthand("uniqueString");
}

Ref<Object> LocationSpecific::Apply(const LocationSettings& location)
{
    if (changeType == ChangeType::Template) {
        return location.ChangeTemplate(GetObject(), uniqueString).value_or(nullptr);
    }
    if (changeType == ChangeType::CanBeBoth) {
        return location.ChangeSomething(uniqueString, GetObject(), matRenderer, meshFilter, additionalMatRenderer);
    }
    if (!matRenderer) {
        DLog::Error({.context = this}, "I have no matRenderer!");
    }
    if (!meshFilter) {
        DLog::Error({.context = this}, "I have no meshFilter!");
    }
    location.ChangeMeshMat(uniqueString, matRenderer, meshFilter, additionalMatRenderer);
    return nullptr;
}

}  // namespace nightjar
