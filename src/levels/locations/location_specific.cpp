/*
 * Applies a marker's change type by making one call on the location's settings, which either put
 * another object in the marked one's place or dress its renderers. `Describe` binds the fields
 * that steer that choice, and of these the data must supply just `uniqueString`.
 */
#include "levels/locations/location_specific.h"

#include "engine/render/mesh_renderer.h"
#include "foundation/logging/dlog.h"
#include "levels/locations/location_settings.h"

#include <stdexcept>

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
    switch (changeType) {
    case ChangeType::Template:
        // An empty optional becomes null here, so the caller reads null as "not replaced" for this
        // type as it does for `MeshMat`.
        return location.ChangeTemplate(GetObject(), uniqueString).value_or(nullptr);
    case ChangeType::MeshMat:
        // What it lacks is only left alone: the rest of the level is still dressed.
        if (!matRenderer) {
            DLog::Error({.context = this}, "I have no matRenderer!");
        }
        if (!meshFilter) {
            DLog::Error({.context = this}, "I have no meshFilter!");
        }
        location.ChangeMeshMat(uniqueString, matRenderer, meshFilter, additionalMatRenderer);
        return nullptr;
    case ChangeType::CanBeBoth:
        return location.ChangeSomething(uniqueString, GetObject(), matRenderer, meshFilter, additionalMatRenderer);
    }
    // Reached when no case matches, for instance a stored value of 3 where the enumerators run
    // from 0 to 2.
    throw std::out_of_range("a marker's change type is out of range");
}

}  // namespace nightjar
