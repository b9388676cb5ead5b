#pragma once

#include "engine/render/renderer.h"

namespace nightjar {

/// Draws a mesh where its object stands. On a static object it is merged with its neighbours.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> newMesh) { mesh = newMesh; }
    /// Shows triangles that were made at run time, in a mesh that is freed with the renderer.
    void SetMeshData(MeshData data);
    /// A mesh for this renderer alone, at first a copy of the one it shows. `Edit` it as often as you like.
    Mesh& OwnMesh();
    /// The mesh, or at Low quality its coarser copy. Not null: check `GetMesh` first.
    const Mesh& MeshToDraw() const;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void SubmitShadow(DrawList& list) override;

    static void Describe(Type<MeshRenderer>& type);

protected:
    void OnBuilt() override;
    void OnDestroy() override;

private:
    Ref<Mesh> mesh;
    std::unique_ptr<Mesh> ownMesh;
};

}  // namespace nightjar
