#pragma once

#include "engine/render/renderer.h"

namespace nightjar {

/// Draws a mesh where its object stands.
class MeshRenderer : public Renderer {
public:
    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> newMesh);
    /// Shows triangles that were made at run time, in a mesh that is freed with the renderer.
    void SetMeshData(MeshData data);
    /// A mesh for this renderer alone, at first a copy of the one it shows. `Edit` it as often as you like.
    Mesh& OwnMesh();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void SubmitShadow(DrawList& list) override;
    bool IsBatched() const override { return batched; }

    static void Describe(Type<MeshRenderer>& type);

protected:
    void OnDisable() override;
    void OnDestroy() override;
    void OnLayerChanged() override { LeaveBatch(); }
    void OnLookChanged() override { LeaveBatch(); }

private:
    friend class StaticBatches;

    void LeaveBatch();

    Ref<Mesh> mesh;
    std::unique_ptr<Mesh> ownMesh;
    bool batched = false;
};

}  // namespace nightjar
