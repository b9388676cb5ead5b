#pragma once

#include "engine/render/renderer.h"

namespace nightjar {

/// Draws a mesh that is bent by bones, which it finds by name under a root. A bone that it cannot find stays at rest
/// where the renderer's own object stands.
///
/// The mesh is posed on the processor, once in a frame, since a character is drawn up to four times in one: for its
/// shadow, silhouette, body and outline. While it casts shadows it also has a soft blob at its feet.
class SkinnedRenderer : public Renderer {
public:
    Ref<Mesh> GetMesh() const { return mesh; }
    void SetMesh(Ref<Mesh> newMesh);

    /// Unless one is given: its object's parent, or else the object itself.
    Ref<Transform> Root() const;
    void SetRoot(Ref<Transform> newRoot);
    /// Has the bones looked up again, after they were replaced.
    void Rebind() { boundTo = nullptr; }
    /// In the order of the mesh's bones.
    const List<Ref<Transform>>& Bones() const;

    /// The mesh as the bones now hold it, in world space; at Low quality, it is drawn from the mesh's coarser copy.
    const Mesh& PosedMesh(bool lowDetail = false);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void SubmitShadow(DrawList& list) override;

    static void Describe(Type<SkinnedRenderer>& type);

protected:
    void OnDestroy() override;
    void OnParentChanged() override { Rebind(); }
    std::string_view DefaultMaterial() const override { return "materials/character"; }

private:
    struct Binding {
        Mat4 meshToBone;
        std::optional<Bounds> reach;  // of the vertices that it moves, in the mesh's space
    };

    /// What is posed: the mesh or its coarser copy.
    const Mesh& Source() const { return lowDetailPosed ? mesh->LowDetail() : *mesh; }
    void Bind() const;
    /// From the mesh's space to the world, for the vertices of one bone.
    Mat4 BoneMatrix(int bone) const;

    Ref<Mesh> mesh;
    Ref<Transform> root;

    mutable Ref<Mesh> boundTo;
    mutable std::uint32_t boundVersion = 0;
    mutable List<Ref<Transform>> bones;
    mutable std::vector<Binding> bindings;
    mutable std::vector<Mat4> posedWith;
    bool lowDetailPosed = false;
    std::unique_ptr<Mesh> posed;
};

}  // namespace nightjar
