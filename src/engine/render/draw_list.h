#pragma once

#include "engine/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/viewpoint.h"

#include <functional>

namespace nightjar {

/// Limits what is drawn to a rectangle, and to shapes that were drawn before as masks.
///
/// To mask by a shape inside `level` others: add the shape with `Push` and that level, what it holds with `Test` and
/// one level more, and the shape again with `Pop` and one level more. Pushing and popping draw no colour, and leave
/// out the pixels that are less than half opaque.
struct Masking {
    enum class Step { Test, Push, Pop };

    std::optional<Rect> scissor{};  ///< in the picture's pixels; see `Viewpoint::ToPixels`
    Step step = Step::Test;
    int level = 0;

    bool operator==(const Masking&) const = default;
};

/// All that one camera, or the overlay, draws in a frame. Renderers add to it; the graphics sort it and join
/// neighbouring runs of triangles that share material, texture and masking into one draw call.
///
/// Meshes, materials and textures are not copied, and must last until the frame has been drawn.
class DrawList {
public:
    enum class Pass { Surface, Outline, Silhouette };
    /// Which meshes are copied among their neighbours, to be drawn with them. A large one is cheaper to draw by itself,
    /// unless all share one material, as the things that throw shadows do.
    enum class Joining { SmallMeshes, AllThatMove };

    /// What is known of the renderer whose things are being added.
    struct Source {
        int sortingOrder = 0;
        Vec3 center{};
        bool scenery = false;  ///< it stands still, and silhouettes show through it
    };

    struct Item {
        // What it is sorted by.
        int stage = 0;
        int sortingOrder = 0;
        float rank = 0;

        const Material* material = nullptr;
        Texture* texture = nullptr;
        Pass pass = Pass::Surface;
        Masking masking{};
        const Mesh* mesh = nullptr;  ///< null for loose triangles, which are in `Loose`
        SubMesh range{};
        Mat4 matrix{1.0f};
    };

    const Viewpoint& GetViewpoint() const { return viewpoint; }

    /// Adds triangles in world space, which are copied. `texture` stands in for the material's own.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const VertexIndex> indices, const Material& material,
                      Texture* texture = nullptr);
    /// The same for quads: four vertices each, clockwise.
    void AddQuads(std::span<const Vertex> vertices, const Material& material, Texture* texture = nullptr);
    void AddMesh(const Mesh& mesh, int subMesh, const Mat4& matrix, const Material& material);
    /// The parts from `firstPart` to `lastPart`, which lie one after another, as if they were one.
    void AddMeshParts(const Mesh& mesh, int firstPart, int lastPart, const Mat4& matrix, const Material& material);

    /// Holds for what this renderer adds from now on.
    void SetMasking(const Masking& newMasking) { masking = newMasking; }
    /// What this renderer adds from now on is posed anew in every frame, and so is sent to the graphics card anyway:
    /// it is copied among its neighbours whatever its size, silhouette and all.
    void SetPosed() { posed = true; }
    /// What this renderer adds from now on is drawn in just that order, in `queue`, whatever its materials say.
    /// A canvas does this, and calls `Renderer::Submit` of the models that stand between its rectangles.
    void KeepOrder(RenderQueue queue = RenderQueue::Transparent) { orderedIn = queue; }

    // For the graphics.

    /// Empties it but keeps its memory.
    void Begin(const Viewpoint& newViewpoint, Joining newJoining = Joining::SmallMeshes);
    void BeginSource(const Source& newSource);
    /// Puts the items in drawing order and joins those that can be drawn together.
    void Finish();
    std::span<const Item> Items() const { return items; }
    const MeshData& Loose() const { return loose; }
    /// For the outlines of loose triangles: each vertex's way outwards in the world, whose length is its scale. Empty
    /// when none is outlined; otherwise as long as the vertices of `Loose`.
    std::span<const Vec3> LooseHull() const { return looseHull; }

private:
    Item& AddItem(const Material& material, Pass pass);
    void AddMeshItems(const Mesh& mesh, SubMesh range, const Mat4& matrix, const Material& material);
    void AddLooseItem(const Material& material, Texture* texture, std::size_t firstIndex, Pass pass = Pass::Surface);
    /// Copies the loose triangles from index `first` to `end` that `keeps` wants, by the cosine between each one's
    /// front and the way to the eye, after the last index, and gives where the copies begin.
    std::size_t KeepFacing(std::size_t first, std::size_t end, const std::function<bool(float)>& keeps);
    void AddLooseHull(const Mesh& mesh, int subMesh, const Mat4& matrix, std::size_t firstVertex);
    void JoinLooseItems();

    Viewpoint viewpoint;
    Vec3 towardsEye;  // along a parallel projection's rays
    Joining joining = Joining::SmallMeshes;
    Source source;
    Masking masking;
    bool posed = false;
    std::optional<RenderQueue> orderedIn;
    std::vector<Item> items;
    MeshData loose;
    std::vector<Vec3> looseHull;
    std::vector<VertexIndex> sortedIndices;
};

}  // namespace nightjar
