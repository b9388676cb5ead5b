/*
 * Bends a mesh by its bones and submits the result in world space. Bind() looks up the bones and
 * must run before `bones` or `bindings` is read; it returns at once while the mesh and its version
 * are those it last bound. PosedMesh() then moves the vertices if a bone matrix has changed since
 * the last pose. A new mesh, root or parent merely calls Rebind(), which leaves the work to the
 * next Bind().
 */
#include "engine/render/skinned_renderer.h"

#include "engine/render/quality.h"

namespace nightjar {
namespace {

Ref<Transform> FindNamed(Transform& under, std::string_view name)
{
    // Depth first, the object itself before its children: of several with the same name, the first
    // met is taken.
    if (under.GetObject().Name() == name) {
        return under;
    }
    for (Transform* child : under.Children()) {
        if (const Ref<Transform> found = FindNamed(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

NIGHTJAR_CLASS(SkinnedRenderer);

void SkinnedRenderer::Describe(Type<SkinnedRenderer>& type)
{
    type.Extends<Renderer>();
    type.Field("mesh", &SkinnedRenderer::mesh);
    type.Field("root", &SkinnedRenderer::root);
    type.Shorthand("mesh");
}

void SkinnedRenderer::SetMesh(Ref<Mesh> newMesh)
{
    mesh = newMesh;
    Rebind();
}

Ref<Transform> SkinnedRenderer::Root() const
{
    if (root) {
        return root;
    }
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent : Ref<Transform>(GetTransform());
}

void SkinnedRenderer::SetRoot(Ref<Transform> newRoot)
{
    root = newRoot;
    Rebind();
}

const List<Ref<Transform>>& SkinnedRenderer::Bones() const
{
    Bind();
    return bones;
}

void SkinnedRenderer::Bind() const
{
    if (mesh && boundTo == mesh && boundVersion == Source().Version()) {
        return;
    }
    bones.clear();
    bindings.clear();
    // An empty `posedWith` tells PosedMesh() to copy the rest mesh afresh.
    posedWith.clear();
    if (!mesh) {
        return;
    }
    const MeshData& data = Source().Data();
    for (const MeshBone& bone : data.bones) {
        // A bone that is not found is stored as null, which keeps the indices in step with the
        // mesh's.
        bones.push_back(FindNamed(*Root(), bone.name));
        bindings.push_back({glm::inverse(bone.bindPose), std::nullopt});
    }
    // A mesh without bones still gets one binding, which BoneMatrix() lets follow the renderer's
    // own object.
    bindings.resize(std::max<std::size_t>(bindings.size(), 1));
    for (const Vertex& vertex : data.vertices) {
        Include(bindings.at(vertex.bones.first).reach, {vertex.position, vertex.position});
        if (vertex.bones.secondShare > 0) {
            Include(bindings.at(vertex.bones.second).reach, {vertex.position, vertex.position});
        }
    }
    boundTo = mesh;
    boundVersion = Source().Version();
}

Mat4 SkinnedRenderer::BoneMatrix(int bone) const
{
    const bool found = bones.HasIndex(bone) && bones[bone];
    return found ? bones[bone]->Matrix() * bindings[bone].meshToBone : GetTransform().Matrix();
}

Bounds SkinnedRenderer::WorldBounds() const
{
    Bind();
    std::optional<Bounds> bounds;
    for (int bone = 0; bone < std::ssize(bindings); ++bone) {
        if (const std::optional<Bounds>& reach = bindings[bone].reach) {
            // A vertex shared by two bones is in the reach of both, and its blend lies between
            // their two positions, so the joint box holds it.
            Include(bounds, reach->Transformed(BoneMatrix(bone)));
        }
    }
    return bounds.value_or(Bounds::FromCenter(GetTransform().Position(), {}));
}

const Mesh& SkinnedRenderer::PosedMesh(bool lowDetail)
{
    // Set before Bind(), since Source() chooses by it.
    lowDetailPosed = lowDetail;
    Bind();
    const MeshData& rest = Source().Data();
    if (!posed) {
        posed = std::make_unique<Mesh>();
    }
    bool moved = posedWith.empty();
    if (moved) {
        posed->SetData(rest);
        posedWith.resize(bindings.size());
    }
    for (int bone = 0; bone < std::ssize(bindings); ++bone) {
        const Mat4 matrix = BoneMatrix(bone);
        // `|=` does not stop at the first difference, so the new matrix of each bone is stored.
        moved |= std::exchange(posedWith[bone], matrix) != matrix;
    }
    if (!moved) {
        return *posed;
    }

    std::vector<Vertex>& vertices = posed->Edit().vertices;
    const std::span<const Vec3> restHull = Source().Hull();
    std::vector<Vec3>& hull = posed->EditHull();
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& from = rest.vertices[i];
        Mat4 matrix = posedWith[from.bones.first];
        if (from.bones.secondShare > 0) {
            // A secondShare of 51 is 51 / 255 = 0.2: a fifth of the second bone's matrix and four
            // fifths of the first's.
            matrix += (posedWith[from.bones.second] - matrix) * (static_cast<float>(from.bones.secondShare) / 255);
        }
        vertices[i].position = TransformPoint(matrix, from.position);
        vertices[i].normal = TransformVector(matrix, from.normal);
        hull.push_back(TransformVector(matrix, restHull[i]));
    }
    return *posed;
}

void SkinnedRenderer::Submit(DrawList& list)
{
    if (mesh) {
        list.SetPosed();
        SubmitMesh(list, PosedMesh(Quality::Level() == QualityLevel::Low), Mat4(1.0f));
        // A model on a tilted canvas stands on no floor.
        if (CastsShadows() && !IsSubmittedByOwner()) {
            SubmitBlobShadow(list, posed->GetBounds(), GetTransform().Position().y);
        }
    }
}

void SkinnedRenderer::SubmitShadow(DrawList& list)
{
    if (mesh) {
        SubmitMeshShadow(list, PosedMesh(Quality::Level() == QualityLevel::Low), Mat4(1.0f));
    }
}

void SkinnedRenderer::OnDestroy()
{
    posed.reset();
    // Without this, a later PosedMesh() could find the old matrices unchanged and return a new
    // mesh that was never filled.
    Rebind();
    Renderer::OnDestroy();
}

}  // namespace nightjar
