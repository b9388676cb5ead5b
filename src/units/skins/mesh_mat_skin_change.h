#pragma once

#include "units/skins/skin_change.h"

namespace nightjar {

class Material;
class Mesh;

/// Puts another mesh and its materials on the host's own skeleton. It makes and destroys nothing.
class MeshMatSkinChange : public SkinChange {
public:
    MeshMatSkinChange() = default;
    MeshMatSkinChange(Ref<Mesh> bodyMesh, List<Ref<Material>> materials);

    void ChangeSkinOf(Ref<SkinHost> skin) const override;
    Ref<Mesh> BodyMesh() const { return bodyMesh; }

    static void Describe(Type<MeshMatSkinChange>& type);

private:
    Ref<Mesh> bodyMesh;
    List<Ref<Material>> materials;
};

}  // namespace nightjar
