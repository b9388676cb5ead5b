/*
 * Draws the mesh it refers to at the object's transform. That mesh may be shared or be the one in
 * `ownMesh`, which `SetMeshData` fills and `OwnMesh` makes on demand; `MeshToDraw` then picks the
 * detail for the visible pass.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/quality.h"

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
    // Later calls refill the same mesh, so references to it stay good until `OnDestroy`.
    if (!ownMesh) {
        ownMesh = std::make_unique<Mesh>();
        ownMesh->belongsToRenderer = true;
    }
    ownMesh->SetData(std::move(data));
    SetMesh(*ownMesh);
}

Mesh& MeshRenderer::OwnMesh()
{
    // When another mesh is shown, its data is copied over whatever `ownMesh` held before.
    if (!ownMesh || mesh.Get() != ownMesh.get()) {
        SetMeshData(mesh ? mesh->Data() : MeshData());
    }
    return *ownMesh;
}

const Mesh& MeshRenderer::MeshToDraw() const
{
    return Quality::Level() == QualityLevel::Low ? mesh->LowDetail() : *mesh;
}

Bounds MeshRenderer::WorldBounds() const
{
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(GetTransform().Matrix());
}

void MeshRenderer::Submit(DrawList& list)
{
    constexpr float kNearFloor = 0.1f;  // metres
    if (!mesh) {
        return;
    }
    SubmitMesh(list, MeshToDraw(), GetTransform().Matrix());
    if (Quality::Level() == QualityLevel::Low && CastsShadows() && MaterialToDraw().ThrowsShadows()) {
        // The box must start near height zero and rise above it: from 0.05 to 1.8 gives a spot,
        // from 0.3 to 1.8 or from 0 to 0.08 gives none.
        if (const Bounds bounds = WorldBounds(); std::abs(bounds.min.y) < kNearFloor && bounds.max.y > kNearFloor) {
            SubmitBlobShadow(list, bounds, 0);
        }
    }
}

void MeshRenderer::SubmitShadow(DrawList& list)
{
    if (mesh) {
        // Takes the full mesh even at Low quality, unlike `Submit`.
        SubmitMeshShadow(list, *mesh, GetTransform().Matrix());
    }
}

void MeshRenderer::OnBuilt()
{
    Renderer::OnBuilt();
    // The copy of a live renderer must not depend on a mesh that goes with the original.
    if (mesh && mesh->belongsToRenderer) {
        OwnMesh();
    }
}

void MeshRenderer::OnDestroy()
{
    ownMesh.reset();
    Renderer::OnDestroy();
}

}  // namespace nightjar
