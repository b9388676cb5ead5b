#pragma once

#include "engine/scene/component.h"

namespace nightjar {

class LocationSettings;
class MeshRenderer;

/// Marks an object that each location may replace, or dress in a mesh and a material of its own.
class LocationSpecific : public Component {
public:
    /// `CanBeBoth` is dressed only if the location does not replace it.
    enum class ChangeType { Template, MeshMat, CanBeBoth };

    const std::string& UniqueString() const { return uniqueString; }

    /// Returns the object that has taken its place, if one has.
    Ref<Object> Apply(const LocationSettings& location);

    static void Describe(Type<LocationSpecific>& type);

private:
    std::string uniqueString;  // what the locations' tables know it by
    ChangeType changeType = ChangeType::Template;
    Ref<MeshRenderer> matRenderer;  // takes the material
    Ref<MeshRenderer> meshFilter;   // takes the mesh
    List<Ref<MeshRenderer>> additionalMatRenderer;
};

}  // namespace nightjar
