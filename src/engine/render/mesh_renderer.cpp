#include "engine/render/mesh_renderer.h"

namespace nightjar {

NIGHTJAR_CLASS(MeshRenderer);

void MeshRenderer::Describe(Type<MeshRenderer>& type)
{
    type.Extends<Renderer>();
    type.Field("mesh", &MeshRenderer::mesh);
    type.Shorthand("mesh");
}

void MeshRenderer::SetMeshData(MeshData data)
{
    if (!ownMesh) {
        ownMesh = std::make_unique<Mesh>();
    }
    ownMesh->SetData(std::move(data));
    SetMesh(*ownMesh);
}

Mesh& MeshRenderer::OwnMesh()
{
    if (!ownMesh || mesh.Get() != ownMesh.get()) {
        SetMeshData(mesh ? mesh->Data() : MeshData());
    }
    return *ownMesh;
}

Bounds MeshRenderer::WorldBounds() const
{
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().Matrix());
}

void MeshRenderer::Submit(DrawList& list)
{
    if (mesh) {
        SubmitMesh(list, *mesh, GetTransform().Matrix());
    }
}

void MeshRenderer::SubmitShadow(DrawList& list)
{
    if (mesh) {
        SubmitMeshShadow(list, *mesh, GetTransform().Matrix());
    }
}

void MeshRenderer::OnDestroy()
{
    ownMesh.reset();
    Renderer::OnDestroy();
}

}  // namespace nightjar
