#include "engine/render/static_batches.h"

namespace nightjar {
namespace {

// Metres. Levels run along z, so that is where leaving out pays.
constexpr float kPatchWidth = 8;
constexpr float kPatchLength = 5;

}  // namespace

void StaticBatches::Update(std::span<Renderer* const> renderers, std::vector<Renderer*>& rest)
{
    rest.clear();
    for (Renderer* renderer : renderers) {
        bool enlisted = false;
        if (!renderer->IsSubmittedByOwner() && Guarded(renderer, "drawing", [&] { enlisted = Enlist(*renderer); }) &&
            !enlisted) {
            rest.push_back(renderer);
        }
    }
    for (Batch& batch : std::views::values(batches)) {
        if (batch.candidates != batch.members) {
            batch.members.swap(batch.candidates);
            Guarded(&batch.mesh, "batching", [&] { Build(batch); });
            casterVersion += batch.castsShadows ? 1 : 0;
        }
        batch.candidates.clear();
    }
    std::erase_if(batches, [](const auto& entry) { return entry.second.members.empty(); });
}

bool StaticBatches::Enlist(Renderer& renderer)
{
    auto* still = renderer.GetObject().IsStatic() ? dynamic_cast<MeshRenderer*>(&renderer) : nullptr;
    const Mesh* mesh = still && still->GetMesh() ? &still->MeshToDraw() : nullptr;
    if (!mesh || still->SortingOrder() != 0 || still->Materials().Count() > mesh->Data().PartCount()) {
        return false;
    }
    const Transform& transform = still->GetTransform();
    const Vec3 center = transform.PointToWorld(mesh->GetBounds().Center());
    const int layer = still->GetObject().Layer();
    for (int part = 0; part < mesh->Data().PartCount(); ++part) {
        Material& material = still->MaterialToDraw(part);
        const bool casts = still->CastsShadows() && material.ThrowsShadows();
        // A floor is a few triangles, which cost less than the draw calls that splitting them would.
        const bool whole = material.queue == RenderQueue::Ground;
        const int row = whole ? 0 : FloorToInt(center.z / kPatchLength);
        const int column = whole ? 0 : FloorToInt(center.x / kPatchWidth);
        Batch& batch = batches[{material.GetIdentity(), layer, casts, row, column}];
        batch.material = material;
        batch.layer = layer;
        batch.castsShadows = casts;
        batch.candidates.push_back({still, mesh->GetIdentity(), mesh->Version(), transform.PoseVersion(), part});
    }
    return true;
}

void StaticBatches::Build(Batch& batch)
{
    MeshData& merged = batch.mesh.Edit();
    merged.Clear();
    for (const Member& member : batch.members) {
        merged.AppendPart(member.renderer->MeshToDraw().Data(), member.part, member.renderer->GetTransform().Matrix());
    }
    merged.vertices.shrink_to_fit();
    merged.indices.shrink_to_fit();
}

}  // namespace nightjar
