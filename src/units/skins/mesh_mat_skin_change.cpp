/*
 * Hands a mesh and its materials to the host, which does the swap on its body renderer. A host on
 * another model is first put back on its template's; without a template nothing changes.
 */
#include "units/skins/mesh_mat_skin_change.h"

#include "engine/content/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "units/skins/skin_host.h"

namespace nightjar {

NIGHTJAR_CLASS(MeshMatSkinChange);

MeshMatSkinChange::MeshMatSkinChange(Ref<Mesh> bodyMesh, List<Ref<Material>> materials)
    : bodyMesh(bodyMesh), materials(std::move(materials))
{}

void MeshMatSkinChange::Describe(Type<MeshMatSkinChange>& type)
{
    type.Field("bodyMesh", &MeshMatSkinChange::bodyMesh).Required();
    type.Field("materials", &MeshMatSkinChange::materials);
}

void MeshMatSkinChange::ChangeSkinOf(Ref<SkinHost> skin) const
{
    skin->ChangeMeshAndMaterials(bodyMesh, materials);
}

}  // namespace nightjar
